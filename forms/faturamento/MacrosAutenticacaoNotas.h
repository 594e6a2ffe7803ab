#pragma once
// What the routines that have the database make invoices do to them next,
// inside their server transaction: the messages' macros expanded and the
// model-22 digital authentication, each written back through its provider.
#include <optional>
#include <string>

class TKvClientDataSet;

// The listed invoices (keys each followed by ";") whose messages hold a
// macro, read through Mensagens (a dspCalculaMensagens), each of their three
// messages expanded by the state of the invoice's billing address and the
// exemption reason Motivo (none: the row's FK_MotivoIsencaoIcms), applied;
// a refused apply raises its message. Nothing is read for no invoice.
void CalculaMensagensNotas(TKvClientDataSet& Mensagens, const std::string& ChavesNotas,
                           std::optional<int> Motivo = std::nullopt);
// Each listed invoice's AutenticacaoDigital, read and written through
// Autenticacao (a dspAutenticacaoDigital); a refused apply raises.
void AutenticaNotas(TKvClientDataSet& Autenticacao, const std::string& ChavesNotas);
