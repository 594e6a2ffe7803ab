#pragma once
// The fields and details that the entity registrations share.
#include "forms/comum/DefinicaoTela.h"

namespace DetalhesEntidade {

// The head: code, name, registration date, trade name, situation.
std::vector<DefinicaoCampo> Cabecalho();
DefinicaoCampo Pessoa();
DefinicaoGrupo GrupoPessoaFisica();
// The addresses of types 1 and 2 (with the type's description or not),
// phones and internet addresses (with the finance flag or not) on the
// page, and the contacts on "TabContatos".
std::vector<DefinicaoDetalhe> Detalhes(const char* Pagina, bool Descricoes);
std::vector<DefinicaoColuna> Colunas();
// The events of the rules both forms share.
std::vector<DefinicaoEvento> Eventos(bool Descricoes);

}  // namespace DetalhesEntidade
