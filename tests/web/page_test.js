// The browser build in headless Chromium, held as a phone in portrait: the
// first launch's story is closed and a task answered by tapping the pad;
// after a reload the game opens on the menu with the answer kept.
//   node tests/web/page_test.js URL PLAYWRIGHT_CORE_DIR CHROMIUM [SCREENSHOT.png]
'use strict';
const [url, playwrightDir, chromiumPath, screenshot] = process.argv.slice(2);
const { chromium } = require(playwrightDir);

const kScreenWidth = 540;

function fail(message) {
    throw new Error(message);
}

// A file of the data folder as IndexedDB holds it (its time and size), or null.
const stored = (page, name) => page.evaluate(name => new Promise((resolve, reject) => {
    const request = indexedDB.open('/krugl');
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
        const get = request.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/krugl/' + name);
        get.onerror = () => reject(get.error);
        get.onsuccess = () => {
            const entry = get.result;
            resolve(entry ? { time: entry.timestamp.getTime(), size: entry.contents.length } : null);
            request.result.close();
        };
    };
}), name);

const state = page => page.evaluate(() => JSON.parse(Module.ccall('krugl_state', 'string')));
const place = (page, name) =>
    page.evaluate(n => JSON.parse(Module.ccall('krugl_place', 'string', ['string'], [n])), name);

async function waitFor(what, test, seconds = 15) {
    const until = Date.now() + seconds * 1000;
    for (;;) {
        const value = await test();
        if (value) return value;
        if (Date.now() > until) fail('waited in vain for ' + what);
        await new Promise(resolve => setTimeout(resolve, 50));
    }
}

// A finger on the middle of a named button, through the page's letterbox.
async function tap(page, name) {
    const where = await waitFor(name + ' on the screen', async () => {
        const p = await place(page, name);
        return p.shown ? p : null;
    });
    // A button that came into view this frame does not take a tap yet.
    await page.waitForTimeout(100);
    const canvas = await page.locator('#canvas').boundingBox();
    const scale = canvas.width / kScreenWidth;
    await page.touchscreen.tap(canvas.x + (where.x + where.width / 2) * scale,
                               canvas.y + (where.y + where.height / 2) * scale);
}

async function open(page) {
    await page.goto(url);
    return waitFor('the first frame', () => page.evaluate(() => window.kruglFirstFrameMs), 30);
}

async function main() {
    const browser = await chromium.launch({ executablePath: chromiumPath, args: ['--no-sandbox', '--autoplay-policy=user-gesture-required'] });
    try {
        const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
                                                   hasTouch: true, isMobile: true });
        const page = await context.newPage();
        const errors = [];
        page.on('pageerror', error => errors.push(error.message));

        const firstFrameMs = await open(page);
        console.log(`first frame ${Math.round(firstFrameMs)} ms after the page was opened`);
        const box = await page.locator('#canvas').boundingBox();
        if (Math.abs(box.width / box.height - 9 / 16) > 0.01 || box.width > 390 + 0.5)
            fail(`the frame is ${box.width}x${box.height}, not 9:16 inside the viewport`);

        // The picture fills the frame: near its top left and its bottom right
        // corners it is drawn, not bare canvas or the bars' colour.
        const corners = await page.evaluate(() => {
            const canvas = document.getElementById('canvas');
            const context = canvas.getContext('2d');
            return [[0.1, 0.1], [0.9, 0.93]].map(([x, y]) =>
                Array.from(context.getImageData(Math.floor(canvas.width * x), Math.floor(canvas.height * y), 1, 1).data));
        });
        for (const [r, g, b, a] of corners)
            if (a !== 255 || (r === 14 && g === 10 && b === 24)) fail('the frame is not drawn over the whole canvas');

        await tap(page, 'PlayerMonologueButton');
        await waitFor('the story to close', async () => !(await place(page, 'PlayerMonologueButton')).shown);
        const task = await waitFor('a task to answer', async () => {
            const s = await state(page);
            return s.canHit ? s : null;
        }, 20);
        const historyBefore = await stored(page, 'answers.sqlite');
        for (const digit of String(task.correctAnswer)) await tap(page, digit === '-' ? 'PadSign' : 'Pad' + digit);
        await tap(page, 'PadCheck');
        const answered = await waitFor('the answer to count', async () => {
            const s = await state(page);
            return s.data.rightAnswers >= 1 ? s : null;
        });
        console.log(`answered ${task.task} = ${task.correctAnswer} on the pad`);
        if (screenshot) await page.screenshot({ path: screenshot });

        // Each store write reaches IndexedDB by itself, with no save after it.
        await waitFor('the answer history in IndexedDB', async () => {
            const history = await stored(page, 'answers.sqlite');
            return history && JSON.stringify(history) !== JSON.stringify(historyBefore);
        });

        // A phone puts the page away before it is closed; the game saves then,
        // and what it wrote reaches IndexedDB before the page goes.
        await page.evaluate(() => {
            Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
            Object.defineProperty(document, 'hidden', { value: true, configurable: true });
            document.dispatchEvent(new Event('visibilitychange'));
        });
        await waitFor('IndexedDB to be written', () => page.evaluate(() => !Module.kruglWriting));
        await open(page);
        const again = await waitFor('the game after the reload', async () => {
            const s = await state(page);
            return s.window !== undefined ? s : null;
        });
        if (again.window !== 'MenuWindow') fail(`after the reload the game opened on "${again.window}", not the menu`);
        if (again.data.rightAnswers !== answered.data.rightAnswers)
            fail(`after the reload ${again.data.rightAnswers} right answers, before it ${answered.data.rightAnswers}`);
        if (errors.length) fail('the page threw: ' + errors.join('; '));
        console.log('after the reload: the menu, the right answers kept');
    } finally {
        await browser.close();
    }
}

main().catch(error => {
    console.error('FAILED: ' + error.message);
    process.exit(1);
});
