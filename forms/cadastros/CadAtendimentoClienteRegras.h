#pragma once
// Behaviour of the customer service records: the new record's values, the
// lookups narrowed to the record's customer, the return kind that locks the
// return date and time, the times of day, the quotation and order buttons,
// and the tree of the records linked to the current one.
#include <string>

class TTelaGenerica;

namespace RegrasAtendimento {

void Liga(TTelaGenerica& Tela);
void NovoAtendimento(TTelaGenerica& Tela);
void Mostra(TTelaGenerica& Tela);
void TipoRetorno(TTelaGenerica& Tela);
void CopiaContato(TTelaGenerica& Tela);
void ConfereHora(TTelaGenerica& Tela, const std::string& Campo);
void Orcamento(TTelaGenerica& Tela);
void Pedido(TTelaGenerica& Tela);
void SelecionaNaArvore(TTelaGenerica& Tela);

}  // namespace RegrasAtendimento
