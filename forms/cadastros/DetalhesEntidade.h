#pragma once
// The fields and details that the entity registrations share.
#include "forms/comum/DefinicaoTela.h"

namespace DetalhesEntidade {

DefinicaoCampo Texto(const char* Campo, const char* Caption, int Tamanho, bool MesmaLinha = false,
                     int TamanhoDigitado = 0);
DefinicaoCampo Maiusculo(const char* Campo, const char* Caption, int Tamanho, bool MesmaLinha = false,
                         int TamanhoDigitado = 0);
// The edit of Tamanho characters and its mask's characters shown whole.
DefinicaoCampo Mascara(const char* Campo, const char* Caption, int Tamanho, const char* Picture,
                       bool MesmaLinha = false);
DefinicaoCampo Data(const char* Campo, const char* Caption, bool MesmaLinha = false);
DefinicaoCampo Numero(const char* Campo, const char* Caption, const char* Picture, bool MesmaLinha = false);
DefinicaoCampo SimNao(const char* Campo, const char* Caption, bool MesmaLinha = false);
DefinicaoCampo Lookup(const char* Campo, const char* Caption, const char* Lookup, bool Obrigatorio = false,
                      bool MesmaLinha = false);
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
