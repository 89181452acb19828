# Engine sources: add each file here once it compiles.
target_sources(tamsel_engine PRIVATE
)
