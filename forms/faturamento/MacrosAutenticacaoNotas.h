#pragma once
// The invoices just made from orders, inside the caller's server transaction:
// the macros of their messages expanded and written back, and their digital
// authentication written, over the module's dspCalculaMensagens and
// dspAutenticacaoDigital. A refused write raises with the dataset's message.
#include <optional>
#include <string>

class TKvClientDataSet;

// The invoices of Notas ("41;42;") whose messages hold a macro: each of the
// three messages not empty expanded by the invoice's row and its
// UFDestinatario, with the exemption reason Motivo, or without one the row's
// FK_MotivoIsencaoIcms; nothing for an empty list.
void CalculaMensagensNotas(TKvClientDataSet& Mensagens, const std::string& Notas,
                           std::optional<int> Motivo = std::nullopt);
// Every invoice of Notas with its AutenticacaoDigital; nothing for an empty list.
void AutenticaNotas(TKvClientDataSet& Autenticacao, const std::string& Notas);
