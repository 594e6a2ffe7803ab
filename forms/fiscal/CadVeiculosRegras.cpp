/*
 * Checks the typed plate in two steps, format first and duplicates second, and holds the focus in
 * the edit when either refuses it.
 */
#include "forms/fiscal/CadVeiculosRegras.h"

#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "regras/fiscal/CadastroMDFe.h"

namespace RegrasCadVeiculos {

void ConferePlaca(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  // While browsing, nothing was typed, so leaving the edit must stay free.
  if (D.State() != TDataSetState::dsEdit && D.State() != TDataSetState::dsInsert) return;
  const std::string Placa = Utf8::Apara(D.FieldByName("Placa").AsString());
  if (Placa.empty()) return;
  if (!PlacaValida(Placa)) {
    Mensagem("Formato da Placa inválido.", 1);
    return Tela.MantemFoco();
  }
  // Reached only with a valid format.
  if (Tela.RecusaCodigoExistente("Placa")) Tela.MantemFoco();
}

}  // namespace RegrasCadVeiculos
