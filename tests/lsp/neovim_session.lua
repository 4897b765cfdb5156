-- neovim_session.lua - Neovim's own client against the server: the file
-- type is detected, the diagnostics of a broken script arrive, a hover shows
-- the help of std\console\print and completion offers "console" after std\.
-- Run by neovim_session.sh; ends Neovim with status 0 when all holds.
local server = os.getenv("ZELMAR_LSP")
local folder = os.getenv("SAMPLE_FOLDER")

local function fail(message)
  io.stderr:write("FAIL: " .. message .. "\n")
  vim.cmd("cquit 1")
end

local function check(condition, message)
  if not condition then fail(message) end
end

require("zelmar").setup({ cmd = { server } })

vim.cmd("edit " .. folder .. "/editing.zs")
local buf = vim.api.nvim_get_current_buf()
check(vim.bo.filetype == "zelmar", "the file type is " .. vim.bo.filetype)
check(vim.wait(10000, function() return #vim.lsp.buf_get_clients(buf) > 0 end), "no client attached")

-- The script's last line opens a bracket it never closes.
check(vim.wait(10000, function() return #vim.diagnostic.get(buf) > 0 end), "no diagnostics arrived")
local diagnostic = vim.diagnostic.get(buf)[1]
check(diagnostic.lnum == 3, "the diagnostic stands on line " .. diagnostic.lnum)
check(diagnostic.message:find("bracket is not closed", 1, true), "the diagnostic says " .. diagnostic.message)

local function request(method, line, character)
  local params = { textDocument = vim.lsp.util.make_text_document_params(buf),
                   position = { line = line, character = character } }
  local replies = vim.lsp.buf_request_sync(buf, method, params, 10000)
  check(replies, method .. " got no reply")
  for _, reply in pairs(replies) do return reply.result end
end

-- Line 2 is std\console\print("hello"): the cursor on "print".
local hover = request("textDocument/hover", 1, 15)
check(hover and hover.contents, "no hover text")
local text = type(hover.contents) == "table" and (hover.contents.value or hover.contents[1]) or hover.contents
check(text:find("Writes a console line", 1, true), "the hover says " .. tostring(text))

-- Typing on: the server sees the edit before completing.
vim.api.nvim_buf_set_lines(buf, 2, 3, false, { "std\\con" })
local items = request("textDocument/completion", 2, 7)
items = items and (items.items or items) or {}
local labels = {}
for _, item in ipairs(items) do labels[item.label] = true end
check(labels["console"], "completion offers " .. vim.inspect(vim.tbl_keys(labels)))

-- The edit fixed nothing on line 4: the diagnostic is still there.
check(#vim.diagnostic.get(buf) == 1, "the diagnostics went away")

vim.cmd("qall!")
