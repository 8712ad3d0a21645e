// The tile swap: its playroom, its board, and twelve pictures. A picture is cut into squares of 100, so each of
// those holds something of its own, and the large things lie across the cuts to show what belongs together.
import * as kit from './kit/index.js';

const { CREAM, GREEN, ORANGE, PINK, TEAL, WHITE, WOOD, YELLOW } = kit;
const { circle, ellipse, gradient, icon, mascot, path, rect, stroked, times } = kit;

const [WIDTH, HEIGHT, PIECE] = [400, 600, 100];

const sky = (colours = kit.DAY_SKY, depth = 360) => kit.wash(colours, WIDTH, depth);
const land = (top, colours, seed = 1) => kit.hill(top, colours, { seed, width: WIDTH, bottom: HEIGHT, swell: 22 });
const grass = (top) => kit.greenery(top, 36, [6, top, WIDTH - 6, HEIGHT - 6]);
const FAR_GREEN = ['#C4EE94', '#A5DF6E'];
const NEAR_GREEN = ['#8AD457', '#47A735'];
const SAND = ['#FFEDB8', '#F0C878'];

const specks = (seed, count, bottom, draw) => kit.scatter(seed, count, [4, 4, WIDTH - 4, bottom], draw);
const stars = (bottom) => specks(5, 50, bottom, (x, y, random) => kit.sparkle(x, y, random(2, 6), YELLOW.light));
const ripples = (area) =>
  kit.scatter(2, 16, area, (x, y) => path(`M${x} ${y}q8-7 16 0t16 0`, stroked(WHITE, 2.5, { opacity: 0.6 })));
const pond = (x, y, rx, ry) =>
  ellipse(x, y, rx, ry, { fill: gradient('#9BE8F5', '#36AAF4'), stroke: '#E9FBD0', strokeWidth: 7 });
const street = (y) => kit.trail(`M0 ${y}H${WIDTH}`, { width: 66, surface: '#7C8BA5', edge: WHITE, dash: '22 24' });

// A cast is written from back to front as "icon x y size", with a "<" after a thing that is mirrored.
function cast(list) {
  return list.split(',').map((entry) => {
    const [name, x, y, size, mirrored] = entry.trim().split(/\s+/);
    if (name === 'sprout') return mascot(+x, +y + size / 2, size / 150, { flip: Boolean(mirrored) });
    return icon(name, +x, +y, +size, { flip: Boolean(mirrored) });
  });
}

const farm = () => [
  [sky(), kit.rainbow(250, 230, 190), land(215, FAR_GREEN), land(330, NEAR_GREEN, 2), grass(340)],
  pond(320, 555, 110, 55),
  cast(`sun 62 62 130, bird 165 40 62 <, kite 345 58 104, butterfly 255 120 56, deciduous-tree 362 190 130,
    house-with-garden 105 185 175, tractor 265 245 130, ewe 52 315 100 <, horse 352 335 112, cow 185 365 165,
    sunflower 42 430 100, pig 320 440 110, rooster 60 535 112 <, sprout 172 515 140, duck 290 545 86, baby-chick 365 555 56`),
];

const underwater = () => [
  sky(['#7BE6F5', '#2BA8E4', '#1B64B5'], HEIGHT),
  specks(3, 30, 520, (x, y, random) => kit.bubble(x, y, random(3, 11))),
  [kit.seaweed(20, 540, 190, TEAL), kit.seaweed(378, 540, 170), land(525, SAND, 5)],
  cast(`dolphin 78 70 140 <, fish 185 40 66, spouting-whale 295 105 195, jellyfish 48 190 96, tropical-fish 160 185 112 <,
    blowfish 352 252 90, turtle 240 272 130, shark 85 300 155 <, squid 352 365 96, octopus 200 400 160, shrimp 55 425 72,
    coral 335 490 140, treasure-chest 78 530 125, crab 195 548 98, spiral-shell 275 568 56, oyster 360 570 60`),
];

const savannah = () => [
  [
    sky(['#FF9F6B', '#FFD98A', '#FFF3C4'], 300),
    land(225, ['#F5D77E', '#E3C35C']),
    land(390, ['#BFD95E', '#78B83C'], 2),
  ],
  [grass(400), pond(300, 555, 140, 62)],
  cast(`sun 205 70 125, eagle 352 45 84, palm-tree 60 95 190, parrot 140 150 70, giraffe 310 195 235, monkey 48 240 96 <,
    zebra 175 255 130, elephant 105 370 190 <, lion 262 365 112, leopard 352 385 100, flamingo 358 490 118,
    sprout 160 525 125, hippopotamus 280 525 135, hibiscus 55 530 92`),
];

const outerSpace = () => [
  [sky(['#16215C', '#4A43A8', '#C07BE0'], HEIGHT), stars(500), land(505, ['#D9CEFA', '#9E8CE0'], 3)],
  cast(`sun 45 48 140, comet 160 48 86, ringed-planet 300 85 190, satellite 55 178 96, glowing-star 352 215 78,
    rocket 195 235 215, crescent-moon 48 285 84, flying-saucer 322 325 140, globe-showing-asia-australia 85 400 150,
    dizzy 222 378 80, teddy-bear 350 445 80, sprout 215 495 140, telescope 62 540 104, robot 335 545 96,
    gem-stone 140 565 50`),
];

const town = () => [
  [sky(), land(235, FAR_GREEN), land(420, NEAR_GREEN, 2), street(335), street(455), grass(510)],
  cast(`sun-behind-small-cloud 55 52 112, airplane 190 65 125, helicopter 335 62 118, balloon 262 140 66,
    office-building 48 205 165, school 185 218 160, hospital 335 212 150, bus 100 320 150 <, police-car 262 322 112,
    vertical-traffic-light 365 335 80, taxi 62 438 112, fire-engine 220 430 160, motor-scooter 352 445 88,
    fountain 55 545 104, sprout 160 545 104, dog 248 555 84, bicycle 345 548 100`),
];

const winter = () => [
  [
    sky(['#5B8FE8', '#BFDFFF', '#FFE1EE']),
    specks(4, 60, 300, (x, y, random) => circle(x, y, random(2, 4), { fill: WHITE })),
  ],
  cast(`snow-capped-mountain 120 160 230`),
  [land(255, [WHITE, '#CFE4FA']), land(420, [WHITE, '#B5D3F5'], 2), pond(290, 555, 135, 58)],
  cast(`snowflake 45 45 76, cloud-with-snow 175 42 90, aerial-tramway 275 72 110, owl 362 55 74, evergreen-tree 355 190 160,
    house 250 220 118, deer 62 262 125 <, skier 345 335 110, snowman-without-snow 190 360 210, bird 268 345 62, scarf 262 440 70, chipmunk 50 372 80 <, sled 70 462 112,
    rabbit 345 442 92, sprout 165 520 120, wrapped-gift 50 555 76, penguin 262 520 110, seal 350 552 92`),
];

const seaside = () => [
  [sky(), rect(0, 175, WIDTH, 260, { fill: gradient('#2FB4EC', '#9BF0EA') }), ripples([0, 190, 380, 350])],
  [land(365, [WHITE, WHITE], 4), land(378, SAND, 4)],
  cast(`sun 345 55 125, parachute 62 62 108, dove 160 42 70, small-airplane 245 72 84, desert-island 72 180 140,
    passenger-ship 315 178 140, sailboat 190 215 165, dolphin 330 290 112, ring-buoy 55 310 84, tropical-fish 150 335 62 <,
    umbrella-on-ground 292 420 185, sprout 150 455 145, bucket 45 440 74, crab 60 545 100, volleyball 165 560 66,
    watermelon 255 552 84, tropical-drink 355 535 104`),
];

const birthday = () => [
  [sky(['#FFB1D3', '#FFF0C9'], 470), times(5, (i) => rect(i * 80 + 20, 0, 40, 470, { fill: WHITE, opacity: 0.3 }))],
  [kit.bunting(6), rect(0, 460, WIDTH, 140, { fill: gradient(WOOD.light, WOOD.base) })],
  cast(`balloon 50 95 135, confetti-ball 165 85 100, pinata 262 92 104, party-popper 355 75 88, framed-picture 352 178 84,
    musical-notes 140 178 64, cat 58 290 125 <, rabbit 345 290 125`),
  rect(8, 385, 384, 58, { rx: 20, ...kit.solid(TEAL) }),
  cast(`birthday-cake 205 285 225, cupcake 48 372 82, strawberry 130 400 56, doughnut 275 402 64, bubble-tea 355 385 88,
    teddy-bear 68 515 145, sprout 190 515 145, wrapped-gift 312 495 108, drum 272 562 66, locomotive 358 558 78`),
];

const dinosaurs = () => [
  sky(['#8F86F0', '#FFC2C2', '#FFF0BF'], 320),
  cast(`volcano 290 150 230`),
  [land(255, FAR_GREEN, 2), land(410, NEAR_GREEN), grass(300), pond(70, 560, 120, 55)],
  cast(`sun 50 48 100, meteor 160 50 84, phoenix 355 52 92, palm-tree 42 190 150, butterfly 145 145 70, sauropod 170 250 255 <, mammoth 345 275 110,
    herb 40 340 84, t-rex 292 415 215, sprout 125 435 125, mushroom 40 450 66, turtle 62 548 100 <, nest-with-eggs 180 548 100,
    lizard 270 560 72, hibiscus 358 552 84`),
];

const funfair = () => [
  [sky(['#49B9F7', '#C9C4FF', '#FFE1EE']), kit.rainbow(70, 250, 170), land(265, FAR_GREEN), land(400, NEAR_GREEN, 2)],
  [grass(300), kit.trail('M200 290Q120 400 220 470T180 620', { width: 56 })],
  cast(`sun 48 46 96, kite 150 52 90, ferris-wheel 290 150 260, balloon 372 45 74, castle 85 205 180, circus-tent 300 330 175,
    carousel-horse 90 362 160, lollipop 200 300 70, sprout 205 465 140, playground-slide 338 478 120, popcorn 48 480 84,
    cupcake 62 560 70, soft-ice-cream 148 552 86, teddy-bear 262 558 80, roller-skate 355 562 72`),
];

const lotusPond = () => [
  [
    sky(['#6FD0E8', '#E8FBE0'], 260),
    land(185, FAR_GREEN, 2),
    land(280, NEAR_GREEN),
    grass(200),
    pond(215, 490, 235, 150),
  ],
  ripples([20, 380, 360, 590]),
  cast(`deciduous-tree 70 110 220, red-apple 48 62 46, owl 112 92 66, honeybee 215 45 72, sun 345 52 116, butterfly 255 140 104,
    sunflower 355 195 130, chipmunk 50 245 92 <, rabbit 160 225 104, tulip 262 258 88, hedgehog 350 305 92, snail 52 345 84 <,
    sprout 180 335 120, swan 300 415 160, lotus 95 455 150, turtle 210 510 100, duck 58 555 88 <, tropical-fish 335 545 104,
    lady-beetle 150 568 52`),
];

const newYear = () => [
  [sky(['#1E2A6B', '#6C44BE', '#FF8FA3'], 440), stars(300), land(400, ['#FFC861', '#F0803C'], 2)],
  [burst(160, 62, 58, YELLOW), burst(250, 140, 52, TEAL), burst(142, 165, 36, PINK)],
  cast(`full-moon 262 45 72, red-paper-lantern 48 85 150, red-paper-lantern 355 62 104, cherry-blossom 352 165 76,
    firecracker 48 240 108, house 345 285 115, dragon 200 300 240, tanabata-tree 48 350 96, tiger 342 400 115,
    long-drum 55 455 100, sprout 180 485 145, red-envelope 288 470 90, tangerine 55 555 80, coin 135 568 52,
    moon-cake 255 560 74, dumpling 348 535 104`),
];

function burst(x, y, radius, colour) {
  const ray = (i) => [
    path(
      `M${kit.around(x, y, radius * 0.25, i * 24)}L${kit.around(x, y, radius * 0.8, i * 24)}`,
      stroked(colour.base, 5),
    ),
    circle(...kit.around(x, y, radius, i * 24), 4.5, { fill: colour.light }),
  ];
  return times(15, ray);
}

// prettier-ignore
const PICTURES = [farm, underwater, town, birthday, savannah, seaside, outerSpace, winter, funfair, dinosaurs, lotusPond, newYear];

const eachPiece = (draw) => times(24, (i) => draw((i % 4) * PIECE, Math.floor(i / 4) * PIECE));
const cuts = () => eachPiece((x, y) => rect(x, y, PIECE, PIECE, stroked(WHITE, 2, { opacity: 0.4 })));
// The whole picture is gone once play begins: a band round it tells the pieces of the edges and corners.
const edge = () => [16, 11].map((width, i) => rect(0, 0, WIDTH, HEIGHT, stroked(i ? ORANGE.base : WHITE, width)));

function board(pack) {
  const hollow = (x, y) => [
    rect(x + 4, y + 4, PIECE - 8, PIECE - 8, { rx: 14, fill: CREAM }),
    icon('puzzle-piece', x + PIECE / 2, y + PIECE / 2, 48, { opacity: 0.25 }),
  ];
  pack.picture('game14_picbg.png', WIDTH, HEIGHT, kit.wash([WOOD.light, WOOD.light], WIDTH, HEIGHT), eachPiece(hollow));
  pack.picture(
    'game14_picbgback.png',
    428,
    626,
    rect(2, 2, 424, 622, { rx: 16, fill: gradient(ORANGE.light, ORANGE.base), stroke: WHITE, strokeWidth: 4 }),
    rect(15, 16, 398, 594, { rx: 4, ...stroked(ORANGE.dark, 6) }),
  );
}

export default function (pack) {
  PICTURES.forEach((draw, i) => pack.picture(`game14_${i + 1}.jpg`, WIDTH, HEIGHT, draw(), cuts(), edge()));
  board(pack);
  pack.picture('game14_game_start.png', 250, 100, kit.textButton(250, 100, GREEN, '开始', 'play'));
  pack.picture('game14_gamebg.png', kit.WIDTH, kit.HEIGHT, kit.playroom(PINK), [
    kit.prop('teddy-bear', 78, 776, 92),
    mascot(406, 776, 0.62),
  ]);
}
