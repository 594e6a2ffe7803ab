// "Fatura Entregas Confirmadas": asked to confirm, the database invoices the
// company's confirmed deliveries not yet invoiced and their messages get
// their macros expanded, all in one server transaction, so that a failure
// leaves no invoice; the form closes after the run.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/comum/TelaParametros.h"
#include "forms/faturamento/MacrosAutenticacaoNotas.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"

// Shows a single question and, on confirmation, runs Fatura under a wait window before closing.
// Fatura opens a dataset whose rows carry the keys of the new invoices, joins them into one list
// and passes it to the message step, all between the start and the end of a transaction held
// through cdsGeraNotas. Both datasets use the same connection, so the two steps fall under that
// transaction.
extern const DefinicaoTela FaturaEntregasConfirmadas;

namespace {

class TFaturaEntregasConfirmadas : public TTelaGenerica {
public:
  TFaturaEntregasConfirmadas(TComponent* Dono, const DefinicaoTela& Definicao) : TTelaGenerica(Dono, Definicao) {
    ShCManPrazoEntrega.ChildName = "DMManPrazoEntraga";
    if (TDMClient* Cliente = DMClient()) ShCManPrazoEntrega.ParentConnection = &Cliente->SCGeralLoja;
    cdsGeraNotas.RemoteServer = &ShCManPrazoEntrega;
    cdsGeraNotas.ProviderName = "dspGeraNotas";
    cdsCalculaMensagens.RemoteServer = &ShCManPrazoEntrega;
    cdsCalculaMensagens.ProviderName = "dspCalculaMensagens";
    TWinControl& Painel = PanelDados();
    auto* Pergunta = CriaEm<TLabel>(*this, Painel, "LbPergunta");
    Pergunta->SetCaption("Confirma Fatura de Entregas Confirmadas ?");
    Pergunta->SetBounds(16, 16, 300, 13);
    Painel.SetHeight(48);
    auto& Confirma = dynamic_cast<TButton&>(*FindComponent("BtnConfirma"));
    // Close stands after the run, so an exception that comes out of it skips Close and the form
    // stays open.
    Confirma.OnClick = [this](TComponent*) {
      ExecutaAguardandoMetodo(this, "Faturando Entregas Confirmadas.", [this] { Fatura(); });
      Close();
    };
    dynamic_cast<TButton&>(*FindComponent("BtnCancela")).OnClick = [this](TComponent*) { Close(); };
    SetClientWidth(std::max(ClientWidth(), 340));
    SetClientHeight(Painel.Height() + dynamic_cast<TControl&>(*FindComponent("PanelBotoes")).Height());
  }

  // The invoices made, then their messages, in one server transaction.
  void Fatura() {
    // Started outside the try: if the start itself fails there is nothing to roll back, and the
    // error goes straight to the caller.
    IniciaTransacaoServidor(cdsGeraNotas);
    try {
      cdsGeraNotas.Close();
      cdsGeraNotas.FetchParams();
      cdsGeraNotas.Params.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
      // Opening the dataset is what makes the server create the invoices; the rows that come back
      // are their keys.
      cdsGeraNotas.Open();
      std::string Notas;
      // Each key is followed by ";": results 10 and 11 give "10;11;". With no rows the message
      // step receives an empty list.
      for (cdsGeraNotas.First(); !cdsGeraNotas.Eof(); cdsGeraNotas.Next())
        Notas += cdsGeraNotas.FieldByName("iResult").AsString() + ";";
      cdsGeraNotas.Close();
      CalculaMensagensNotas(cdsCalculaMensagens, Notas);
      ConfirmaTransacaoServidor(cdsGeraNotas);
    } catch (...) {
      // Both datasets are closed before the rollback, and the exception is then raised again so
      // that the failed run is not taken for a finished one.
      cdsGeraNotas.Close();
      cdsCalculaMensagens.Close();
      DesfazTransacaoServidor(cdsGeraNotas);
      throw;
    }
  }

  TKvSharedConnection ShCManPrazoEntrega;
  TKvClientDataSet cdsGeraNotas, cdsCalculaMensagens;
};

}  // namespace

// The definition is handed to the constructor by the factory, and the shared helper supplies the
// rest of a modal parameter screen.
extern const DefinicaoTela FaturaEntregasConfirmadas = DefinicaoParametrosModal(
    "TFaturaEntregasConfirmadas", "Fatura Entregas Confirmadas", "AbreFaturaEntregasConfirmadas",
    [](TComponent* Dono) -> TTelaGenerica* { return new TFaturaEntregasConfirmadas(Dono, FaturaEntregasConfirmadas); });
