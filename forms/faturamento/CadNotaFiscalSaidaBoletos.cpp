// The buttons "Boletos", "Duplicatas" and "Recebimento" of the invoice's
// "Financeiro" tab.
#include "Lib/controls/CLibToolBar.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/faturamento/DMBoletos.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"

namespace RNS = RegrasNotaSaida;

namespace {

// A saved invoice with a number and installments, refreshed from the server.
bool NotaComParcelas(TCadNotaFiscalSaida& T) {
  // The refresh comes first, so the tests here and the fields the callers read afterwards are
  // those of the record as it now stands.
  T.Barra().AtualizaRegistroAtual();
  const TKvClientDataSet& Parcelas = T.cdsParcelasReceber();
  return T.DataSet().FieldByName("CODIGONOTA").AsInteger() != 0 && Parcelas.Active() && !Parcelas.IsEmpty();
}

// The refusal of an NF-e not transmitted; empty for any other invoice.
std::string RecusaNFe(TCadNotaFiscalSaida& T, std::string (*Recusa)(const std::string&)) {
  // The caller passes the rule for its own button. It is asked only for a series of model 55, and
  // an empty answer means go on.
  return T.SerieModelo55() ? Recusa(T.DataSet().FieldByName("STATUSNOTA").AsString()) : "";
}

}  // namespace

// Ties the three buttons to the toolbar's modes: enabled in query mode, disabled while the invoice
// is edited.
void TCadNotaFiscalSaida::LigaBotoesFinanceiro() {
  const auto Habilita = [this](bool Habilitado) {
    for (const char* Nome : {"BtnEmiteDuplicatas", "BtnEmiteBoletos", "BtnRecebimento"})
      if (auto* B = dynamic_cast<TControl*>(FindComponent(Nome))) B->SetEnabled(Habilitado);
  };
  // The handler already set is copied before being replaced and is called first from the new one.
  // Without the copy, whatever was wired earlier would stop running.
  auto Consulta = Barra().OnAfterModoConsulta;
  Barra().OnAfterModoConsulta = [Consulta, Habilita](TComponent* Sender) {
    if (Consulta) Consulta(Sender);
    Habilita(true);
  };
  auto Edicao = Barra().OnAfterModoEdicao;
  Barra().OnAfterModoEdicao = [Edicao, Habilita](TComponent* Sender) {
    if (Edicao) Edicao(Sender);
    Habilita(false);
  };
}

void TCadNotaFiscalSaida::BtnEmiteBoletosClick() {
  // Without a number or installments the click ends with no message.
  if (!NotaComParcelas(*this)) return;
  TKvClientDataSet& Titulo = cdsTitulosReceber();
  // The title must carry payment type 6, and this is asked before the NF-e status.
  if (Titulo.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger() != 6) {
    Mensagem("Tipo de Pagamento definido é diferente de \"Boleto\".", 1);
    return;
  }
  if (const std::string Recusa = RecusaNFe(*this, RNS::RecusaBoletoNFe); !Recusa.empty()) {
    Mensagem(Recusa, 1);
    return;
  }
  const int Nota = DataSet().FieldByName("PK").AsInteger();
  // Nota and Carteira are read before the generation, so the refresh further down cannot change
  // the values these steps use.
  const int Carteira = Titulo.FieldByName("FK_CARTEIRASCONTACORRENTE").AsInteger();
  // A generation that answers false ends here, and nothing is issued.
  if (!GeraBoletosNotaFiscal(Nota, Carteira)) return;
  // The record is read again before issuing only when the title had no Carteira at the start.
  if (Carteira == 0) Barra().AtualizaRegistroAtual();
  EmiteBoletosNotaFiscal(this, Nota);
}

void TCadNotaFiscalSaida::BtnEmiteDuplicatasClick() {
  if (!NotaComParcelas(*this)) return;
  AbreRotinaNomeada("AbreSelRelatorioDuplicatas", this,
                    {DataSet().FieldByName("FK_SERIENOTA").AsInteger(), DataSet().FieldByName("PK").AsInteger()});
}

void TCadNotaFiscalSaida::BtnRecebimentoClick() {
  if (!NotaComParcelas(*this)) return;
  if (const std::string Recusa = RecusaNFe(*this, RNS::RecusaRecebimentoNFe); !Recusa.empty()) {
    Mensagem(Recusa, 1);
    return;
  }
  AbreRotinaNomeada("AbreConTitulosPendentesCliente", this,
                    {DataSet().FieldByName("FK_ENTIDADES").AsInteger(),
                     cdsTitulosReceber().FieldByName("PK").AsInteger()});
  // The invoice is read again after the call, so changes made to it there show on the form.
  Barra().AtualizaRegistroAtual();
}

// Gives callers outside the form the same path as the button, with all of its checks.
void BoletosNotaSaida::EmiteBoletos(TCadNotaFiscalSaida& Tela) { Tela.BtnEmiteBoletosClick(); }
