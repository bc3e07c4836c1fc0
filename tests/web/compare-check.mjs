// Checks the PNG reader and the region comparison without a browser: the Linux window's
// screenshot against copies of itself with the faults the end-to-end test must catch (a
// missing picture, a wrong colour, a control moved by a few pixels) and with the differences
// it must let pass (noise, glyph edges smoothed differently).
// Usage: node compare-check.mjs docs/screenshot.png
import { readFileSync } from 'node:fs';
import { deflateSync } from 'node:zlib';
import { compareRegion, decodePng, stageRegions } from './png.mjs';

const failures = [];
const check = (ok, what) => {
  console.log(`${ok ? 'ok' : 'not ok'} - ${what}`);
  if (!ok) {
    failures.push(what);
  }
};

const reference = decodePng(readFileSync(process.argv[2]));
check(reference.width === 600 && reference.height === 349, 'the screenshot reads as 600 x 349');

// The reader against a PNG written here with every row filter and the RGBA, grey and palette
// kinds, so each filter's arithmetic is checked against known pixels.
function crc32(bytes) {
  let crc = ~0;
  for (const byte of bytes) {
    crc ^= byte;
    for (let k = 0; k < 8; k++) {
      crc = crc & 1 ? (crc >>> 1) ^ 0xedb88320 : crc >>> 1;
    }
  }
  return ~crc >>> 0;
}
function chunk(type, body) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(body.length, 0);
  head.write(type, 4, 'latin1');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), body])), 0);
  return Buffer.concat([head, body, crc]);
}
function encode(width, height, colour, channels, pixels, palette) {
  const stride = width * channels;
  const raw = [];
  for (let y = 0; y < height; y++) {
    const filter = y % 5;
    const row = pixels.subarray(y * stride, (y + 1) * stride);
    const up = y ? pixels.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
    const line = Buffer.alloc(stride + 1);
    line[0] = filter;
    for (let x = 0; x < stride; x++) {
      const a = x >= channels ? row[x - channels] : 0;
      const b = up[x];
      const c = x >= channels ? up[x - channels] : 0;
      const p = a + b - c;
      const [pa, pb, pc] = [Math.abs(p - a), Math.abs(p - b), Math.abs(p - c)];
      const predictor = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      line[x + 1] = (row[x] - predictor) & 0xff;
    }
    raw.push(line);
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8;
  header[9] = colour;
  const chunks = [chunk('IHDR', header)];
  if (palette) {
    chunks.push(chunk('PLTE', palette));
  }
  chunks.push(chunk('IDAT', deflateSync(Buffer.concat(raw))), chunk('IEND', Buffer.alloc(0)));
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), ...chunks]);
}
{
  const [w, h] = [7, 10];
  const value = (i, c) => (i * 37 + c * 91 + ((i * i) >> 3)) & 0xff;
  const rgba = Buffer.alloc(w * h * 4);
  const grey = Buffer.alloc(w * h);
  const indices = Buffer.alloc(w * h);
  const palette = Buffer.alloc(256 * 3);
  for (let i = 0; i < 256 * 3; i++) {
    palette[i] = (i * 13) & 0xff;
  }
  for (let i = 0; i < w * h; i++) {
    for (let c = 0; c < 4; c++) {
      rgba[i * 4 + c] = value(i, c);
    }
    grey[i] = value(i, 5);
    indices[i] = value(i, 6);
  }
  const wanted = (i) => ({
    rgba: [rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2]],
    grey: [grey[i], grey[i], grey[i]],
    palette: [...palette.subarray(indices[i] * 3, indices[i] * 3 + 3)],
  });
  const kinds = [
    ['rgba', encode(w, h, 6, 4, rgba)],
    ['grey', encode(w, h, 0, 1, grey)],
    ['palette', encode(w, h, 3, 1, indices, palette)],
  ];
  for (const [kind, file] of kinds) {
    const image = decodePng(file);
    let same = image.width === w && image.height === h;
    for (let i = 0; same && i < w * h; i++) {
      same = wanted(i)[kind].every((v, c) => image.rgb[i * 3 + c] === v);
    }
    check(same, `a ${kind} PNG with all five row filters reads back pixel for pixel`);
  }
  let refused = false;
  try {
    decodePng(Buffer.from('GIF89a not a png'));
  } catch {
    refused = true;
  }
  check(refused, 'a file that is no PNG is refused');
}

const copy = () => ({ ...reference, rgb: Buffer.from(reference.rgb) });
const at = (image, x, y) => (y * image.width + x) * 3;
const regionNamed = (name) => stageRegions.find((r) => r.name.startsWith(name));
const failsOnly = (image, name) => {
  const results = stageRegions.map((region) => [region, compareRegion(reference, image, region)]);
  const failed = results.filter(([, r]) => !r.ok).map(([region]) => region.name);
  return failed.length > 0 && failed.every((n) => n.startsWith(name)) ? '' : failed.join(', ') || 'none';
};

check(
  stageRegions.every((region) => compareRegion(reference, reference, region).ok),
  'the screenshot matches itself in every region',
);

// Passes: noise of a few levels everywhere, and every text region's pixels smoothed with the
// neighbour to the right (glyph edges half a pixel off).
{
  const image = copy();
  let seed = 12345;
  for (let i = 0; i < image.rgb.length; i++) {
    seed = (seed * 1103515245 + 12345) & 0x7fffffff;
    image.rgb[i] = Math.max(0, Math.min(255, image.rgb[i] + (seed % 9) - 4));
  }
  for (const region of stageRegions.filter((r) => r.kind === 'text')) {
    const [rx, ry, rw, rh] = region.rect;
    for (let y = ry; y < ry + rh; y++) {
      for (let x = rx; x < rx + rw - 1; x++) {
        for (let c = 0; c < 3; c++) {
          image.rgb[at(image, x, y) + c] = (reference.rgb[at(reference, x, y) + c] + reference.rgb[at(reference, x + 1, y) + c]) >> 1;
        }
      }
    }
  }
  const failed = stageRegions
    .map((region) => [region.name, compareRegion(reference, image, region)])
    .filter(([, result]) => !result.ok);
  const why = failed.map(([name, result]) => `${name}: ${result.why}`).join('; ');
  check(failed.length === 0, `noise and smoothed glyph edges pass${why ? ` (failed: ${why})` : ''}`);
}

// Fails: each fault in the region it hits, and only there.
const faults = [
  {
    what: 'a missing title banner (the gradient shows through)',
    region: 'title banner',
    apply(image) {
      const [rx, ry, rw, rh] = regionNamed('title banner').rect;
      for (let y = ry; y < ry + rh; y++) {
        for (let x = rx; x < rx + rw; x++) {
          reference.rgb.copy(image.rgb, at(image, x, y), at(reference, 2, y), at(reference, 2, y) + 3);
        }
      }
    },
  },
  {
    what: 'a wrong gradient colour (green and blue swapped)',
    region: 'gradient',
    apply(image) {
      for (const region of stageRegions.filter((r) => r.name.startsWith('gradient'))) {
        const [rx, ry, rw, rh] = region.rect;
        for (let y = ry; y < ry + rh; y++) {
          for (let x = rx; x < rx + rw; x++) {
            const i = at(image, x, y);
            [image.rgb[i + 1], image.rgb[i + 2]] = [image.rgb[i + 2], image.rgb[i + 1]];
          }
        }
      }
    },
  },
  {
    what: 'the picture buttons moved 3 px to the right',
    region: 'picture buttons',
    apply(image) {
      const [rx, ry, rw, rh] = regionNamed('picture buttons').rect;
      for (let y = ry; y < ry + rh; y++) {
        for (let x = rx + 3; x < rx + rw; x++) {
          reference.rgb.copy(image.rgb, at(image, x, y), at(reference, x - 3, y), at(reference, x - 3, y) + 3);
        }
      }
    },
  },
  {
    what: 'the home-page banner moved 2 px down',
    region: 'home-page banner',
    apply(image) {
      const [rx, ry, rw, rh] = regionNamed('home-page banner').rect;
      for (let y = ry + 2; y < ry + rh; y++) {
        reference.rgb.copy(image.rgb, at(image, rx, y), at(reference, rx, y - 2), at(reference, rx + rw, y - 2));
      }
    },
  },
  {
    what: 'a picture button with a wrong colour (x 5 in grey)',
    region: 'picture buttons',
    apply(image) {
      for (let y = 212; y < 248; y++) {
        for (let x = 178; x < 223; x++) {
          const i = at(image, x, y);
          const grey = (image.rgb[i] + image.rgb[i + 1] + image.rgb[i + 2]) / 3;
          image.rgb.fill(grey, i, i + 3);
        }
      }
    },
  },
  {
    what: 'the counter panel without its raised bevel',
    region: 'counter panel',
    apply(image) {
      const [rx, ry, rw, rh] = regionNamed('counter panel').rect;
      const face = at(reference, rx + 70, ry + 60);
      for (let y = ry; y < ry + rh; y++) {
        for (let x = rx; x < rx + rw; x++) {
          if (x < rx + 4 || y < ry + 4 || x >= rx + rw - 4 || y >= ry + rh - 4) {
            reference.rgb.copy(image.rgb, at(image, x, y), face, face + 3);
          }
        }
      }
    },
  },
  {
    what: 'the limit line without its text (the gradient shows through)',
    region: 'limit line',
    apply(image) {
      const [rx, ry, rw, rh] = regionNamed('limit line').rect;
      for (let y = ry; y < ry + rh; y++) {
        for (let x = rx; x < rx + rw; x++) {
          reference.rgb.copy(image.rgb, at(image, x, y), at(reference, 598, y), at(reference, 598, y) + 3);
        }
      }
    },
  },
  {
    what: 'the counter texts moved 3 px down',
    region: 'counter panel Panel2, texts',
    apply(image) {
      const [rx, ry, rw, rh] = regionNamed('counter panel Panel2, texts').rect;
      for (let y = ry + rh - 1; y >= ry + 3; y--) {
        reference.rgb.copy(image.rgb, at(image, rx, y), at(reference, rx, y - 3), at(reference, rx + rw, y - 3));
      }
    },
  },
];
for (const fault of faults) {
  const image = copy();
  fault.apply(image);
  const wrong = failsOnly(image, fault.region);
  check(wrong === '', `${fault.what} fails its region only${wrong ? ` (failed: ${wrong})` : ''}`);
}

process.exit(failures.length ? 1 : 0);
