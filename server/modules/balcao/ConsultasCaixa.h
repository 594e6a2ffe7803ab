#pragma once
// What the counter sale's and the cash register's modules share about the
// desk: the settlement packet with its cheque and card controls, the open
// batch, the movements, the desk's data, the batch's movements and balances,
// what a withdrawal may take, the cheque and card updates, the movement
// rights with another user's consent (DireitoMovimentoCaixa.h) and the
// digital authentication. The packets the forms only insert into read no row.
#include <string>
#include <vector>

#include "server/core/DefinicaoModulo.h"

namespace ConsultasCaixa {

// The update statements of the queries below.
std::vector<DefinicaoAtualizacao> Atualizacoes();
// The queries, those written in Transacao; DadosComLoja: the desk's data
// only with its company's store settings (an inner join), else without
// them too.
std::vector<DefinicaoQuery> Queries(const std::string& Transacao, bool DadosComLoja);
// The providers of those queries.
std::vector<DefinicaoProvedor> Provedores();

// The listed invoices (sPksNota) whose messages hold a macro the client
// evaluates, with every total a macro reads, written in Transacao by
// updCalculaMensagens (its three messages alone); and the listed invoices'
// digital authentication data, written in Transacao by
// updAutenticacaoDigital (the authentication alone), with those updates and
// the latter's provider. Neither inserts nor deletes an invoice.
DefinicaoQuery QCalculaMensagens(const std::string& Transacao);
DefinicaoQuery QAutenticacaoDigital(const std::string& Transacao);
DefinicaoAtualizacao AtualizacaoAutenticacaoDigital();
DefinicaoAtualizacao AtualizacaoCalculaMensagens();
DefinicaoProvedor ProvedorAutenticacaoDigital();

// An invoice update that rewrites only Colunas, found by its key.
DefinicaoAtualizacao AtualizacaoSoColunasDaNota(const char* Nome, const std::vector<std::string>& Colunas);
// Refuses a delta holding an inserted or deleted row, or a row that changes
// a column other than Colunas.
void ConfereSoAlteraColunas(const TDelta& Delta, const std::vector<std::string>& Colunas);
// That check for the messages of updCalculaMensagens, and for the
// authentication of updAutenticacaoDigital.
void ConfereSoMensagens(const TDelta& Delta, TKvDataBase& Banco);
void ConfereSoAutenticacao(const TDelta& Delta, TKvDataBase& Banco);

// Two lists of a module's definitions, the first's before the second's.
template <class T>
std::vector<T> Junta(std::vector<T> Primeiros, const std::vector<T>& Seguintes) {
  Primeiros.insert(Primeiros.end(), Seguintes.begin(), Seguintes.end());
  return Primeiros;
}

}  // namespace ConsultasCaixa
