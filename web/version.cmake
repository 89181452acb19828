# Names the service worker's cache after what the build made, so a new build replaces the old cache.
file(MD5 ${WASM} wasm_sum)
file(MD5 ${DATA} data_sum)
string(SUBSTRING "${wasm_sum}${data_sum}" 0 16 version)
file(READ ${IN} text)
string(REPLACE "@VERSION@" "${version}" text "${text}")
file(WRITE ${OUT} "${text}")
