#pragma once

// Which rows a screen or a lookup reads and which key a new row receives:
// shared by every company, the current company's, or the company group's
// when the company belongs to one (else the company's).
enum class TEscopoEmpresa { Nenhum, Empresa, Grupo };
