// Lays out the page's files from a resource folder: the authored data (JSON) goes into data/ to be
// packaged with the page, the pictures, sounds and films are linked into resources/ to be fetched by URL,
// and data/webMedia.json lists each of those with its pixel size or length so the program has them at once.
//   node web/stage.mjs RESOURCES OUT
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

const [src, out] = process.argv.slice(2);
if (!src || !out) { console.error('usage: stage.mjs RESOURCES OUT'); process.exit(2); }

function pngSize(b) {
  if (b.length < 24 || b.toString('latin1', 1, 4) !== 'PNG') return null;
  return [b.readUInt32BE(16), b.readUInt32BE(20)];
}
function jpegSize(b) {
  if (b[0] !== 0xff || b[1] !== 0xd8) return null;
  for (let i = 2; i + 9 < b.length;) {
    if (b[i] !== 0xff) { ++i; continue; }
    const marker = b[i + 1];
    if (marker === 0xd8 || marker === 0x01 || (marker >= 0xd0 && marker <= 0xd7)) { i += 2; continue; }
    const len = b.readUInt16BE(i + 2);
    if (marker >= 0xc0 && marker <= 0xcf && marker !== 0xc4 && marker !== 0xc8 && marker !== 0xcc)
      return [b.readUInt16BE(i + 7), b.readUInt16BE(i + 5)];
    i += 2 + len;
  }
  return null;
}
// Length as the desktop reads it: OGG from the last page's granule position over the rate; WAV from the
// data chunk over the byte rate.
function oggLength(b) {
  const id = b.indexOf('\x01vorbis', 0, 'latin1');
  if (id < 0) return null;
  const rate = b.readUInt32LE(id + 12);
  for (let i = b.length - 27; i >= 0; --i) {
    if (b[i] === 0x4f && b.toString('latin1', i, i + 4) === 'OggS') {
      const granule = Number(b.readBigUInt64LE(i + 6));
      return rate > 0 ? Math.round(granule * 1000 / rate) : null;
    }
  }
  return null;
}
function wavLength(b) {
  if (b.toString('latin1', 0, 4) !== 'RIFF' || b.toString('latin1', 8, 12) !== 'WAVE') return null;
  let byteRate = 0;
  for (let i = 12; i + 8 <= b.length;) {
    const id = b.toString('latin1', i, i + 4), size = b.readUInt32LE(i + 4);
    if (id === 'fmt ') byteRate = b.readUInt32LE(i + 16);
    else if (id === 'data') return byteRate ? Math.round(size * 1000 / byteRate) : null;
    i += 8 + size + (size & 1);
  }
  return null;
}

const media = { pictures: {}, clips: {}, films: [] };
const kinds = {
  '.png': (b, rel) => { const s = pngSize(b); if (s) media.pictures[rel] = s; return !!s; },
  '.jpg': (b, rel) => { const s = jpegSize(b); if (s) media.pictures[rel] = s; return !!s; },
  '.ogg': (b, rel) => { const l = oggLength(b); if (l !== null) media.clips[rel] = l; return l !== null; },
  '.wav': (b, rel) => { const l = wavLength(b); if (l !== null) media.clips[rel] = l; return l !== null; },
  '.mp4': (b, rel) => { media.films.push(rel); return true; },
};

// Laid out afresh each build (links, so it is quick); stage.digest changes only when what is packaged
// does, so the page is packaged again only then.
const digest = crypto.createHash('sha256');
const digestFile = path.join(out, 'stage.digest');
const oldDigest = fs.existsSync(digestFile) ? fs.readFileSync(digestFile, 'utf8') : '';
fs.rmSync(path.join(out, 'data'), { recursive: true, force: true });
fs.rmSync(path.join(out, 'resources'), { recursive: true, force: true });
let data = 0, linked = 0;
(function walk(dir) {
  for (const e of fs.readdirSync(path.join(src, dir), { withFileTypes: true }).sort((a, b) => a.name < b.name ? -1 : 1)) {
    const rel = dir ? dir + '/' + e.name : e.name;
    const full = path.join(src, rel);
    if (e.isDirectory() || (e.isSymbolicLink() && fs.statSync(full).isDirectory())) { walk(rel); continue; }
    const ext = path.extname(e.name).toLowerCase();
    if (ext === '.json') {
      fs.mkdirSync(path.join(out, 'data', dir), { recursive: true });
      fs.copyFileSync(full, path.join(out, 'data', rel));
      digest.update(rel + '\0').update(fs.readFileSync(full));
      ++data;
    } else if (kinds[ext]) {
      if (!kinds[ext](fs.readFileSync(full), rel)) console.warn(`stage: ${rel} is not a readable ${ext.slice(1)}; left out`);
      fs.mkdirSync(path.join(out, 'resources', dir), { recursive: true });
      try { fs.linkSync(full, path.join(out, 'resources', rel)); } catch { fs.copyFileSync(full, path.join(out, 'resources', rel)); }
      ++linked;
    }
  }
})('');
fs.mkdirSync(path.join(out, 'data'), { recursive: true });
const index = JSON.stringify(media);
fs.writeFileSync(path.join(out, 'data', 'webMedia.json'), index);
const sum = digest.update(index).digest('hex');
if (sum !== oldDigest) fs.writeFileSync(digestFile, sum);
console.log(`stage: ${data} data files packaged, ${linked} pictures, sounds and films to fetch`);
