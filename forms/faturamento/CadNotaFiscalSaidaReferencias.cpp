// The outgoing invoice's referenced documents (tab "Notas Referenciadas"):
// an invoice's or a coupon's fields by its kind, the access key checked and
// read into the issuer, model, series and number, the coupon's model
// checked, the issuer's registration by its roles; the origin of a
// complementary invoice ("Complemento") referenced in place of the previous one.
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbRadioGroup.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/faturamento/DocumentosReferenciados.h"
#include "regras/fiscal/ChaveDFe.h"

namespace {

namespace RDR = RegrasDocumentosReferenciados;

// The check of a text edit of the references: its text as typed.
void ValidaReferencia(TComponent* Controle, std::function<bool(const std::string& Texto)> Aceita) {
  // A name that finds no control, or one of another class, attaches no check, and the form goes on
  // without it.
  auto* E = dynamic_cast<TKvDbEditChar*>(Controle);
  if (!E) return;
  // The text is read when the check runs, not when it is attached. Aceita is moved into the
  // handler because the handler outlives this call.
  E->SetOnValida([E, Aceita = std::move(Aceita)](TComponent*, bool& Valido) { Valido = Aceita(E->Text()); });
}

}  // namespace

// The kind chosen: the button of the group, else the reference's.
std::string TCadNotaFiscalSaida::TipoDocumentoReferenciado() {
  // An index of -1 (no button pressed) or one past the group's values falls to NOTACUPOM: with two
  // values, index 1 gives the second and index 2 would read the field.
  auto* Documento = dynamic_cast<TKvDbRadioGroup*>(FindComponent("DBRGDocumento"));
  if (Documento && Documento->ItemIndex() >= 0 &&
      static_cast<size_t>(Documento->ItemIndex()) < Documento->Values().size())
    return Documento->Values()[static_cast<size_t>(Documento->ItemIndex())];
  return cdsNFsRefManual().FieldByName("NOTACUPOM").AsString();
}

// Runs after a change of the detail toolbar's mode and after a change of kind. It writes fields of
// the reference, so it acts only with the toolbar out of mode 0 and the dataset in edit.
void TCadNotaFiscalSaida::ConfiguraDocumentoReferenciado() {
  auto* Barra = dynamic_cast<TKvToolBarDetalhe*>(FindComponent("TbNFsRefManual"));
  TKvClientDataSet& R = cdsNFsRefManual();
  if (!Barra || Barra->Modo() == 0 || !R.EmEdicao()) return;
  // Only "C" is a coupon; an empty kind is handled as an invoice.
  const bool Cupom = TipoDocumentoReferenciado() == "C";
  const auto Habilita = [this](const char* Nome, bool Habilitado) {
    if (auto* C = dynamic_cast<TWinControl*>(FindComponent(Nome))) C->SetEnabled(Habilitado);
  };
  Habilita("DbECSerieNota", !Cupom);
  Habilita("DBECModeloNF", Cupom);
  Habilita("DBECNumeroECF", Cupom);
  if (Cupom) {
    // The series edit has just been disabled, so a value left in it would be saved with the coupon
    // and the user could not remove it.
    R.FieldByName("SERIENF").Clear();
    R.FieldByName("MODELONF").SetAsString("2D");
  } else {
    // With its edit disabled, an invoice's model is not typed: it comes from the access key, or
    // from the origin invoice in ReferenciaNotaOrigem.
    R.FieldByName("MODELONF").Clear();
    R.FieldByName("NUMEROECF").Clear();
  }
}

// Anterior is the number of the reference to take out, as text. The removal comes first and stands
// by itself: when there is no origin, or its query finds nothing, the old reference is gone and
// none takes its place.
void TCadNotaFiscalSaida::ReferenciaNotaOrigem(const std::string& Anterior) {
  TKvClientDataSet& N = DataSet();
  TKvClientDataSet& R = cdsNFsRefManual();
  if (!N.EmEdicao() || !R.Active()) return;
  // A reference still being typed is dropped, so the search, the deletion and the append start
  // from no pending edit.
  if (R.EmEdicao()) R.Cancel();
  // An empty number skips the search, since atoi would turn it into 0 and look for an invoice 0. "
  // 1234 " is trimmed and searched as 1234.
  if (!Utf8::Apara(Anterior).empty() &&
      R.Locate("NUMERONOTA", {TValor::Inteiro32(std::atoi(Utf8::Apara(Anterior).c_str()))}, 0))
    R.Delete();
  const int Origem = N.FieldByName("FK_NFORGIGEMNFCOMPLEMNETAR").AsInteger();
  if (Origem == 0) return;
  auto O = ConsultaTela("Faturamento.NotaReferenciada");
  O->Params.ParamByName("PK").Value = TValor::Inteiro32(Origem);
  O->Abre();
  if (O->IsEmpty()) return;
  R.Append();
  R.FieldByName("NUMERONOTA").SetAsInteger(O->FieldByName("CODIGONOTA").AsInteger());
  R.FieldByName("SERIENF").SetAsString(O->FieldByName("SERIENOTAFISCAL").AsString());
  R.FieldByName("MODELONF").SetAsString(O->FieldByName("CODIGOMODELODF").AsString());
  R.FieldByName("DATAEMISSAO").SetValue(O->FieldByName("DATAEMISSAO").Value());
  R.FieldByName("VALORTOTALNOTA").SetAsFloat(O->FieldByName("TOTALNOTASAIDA").AsFloat());
  R.FieldByName("CHAVENFE").SetAsString(FormataChaveDFe(O->FieldByName("CHAVENFE").AsString(), "."));
  R.Post();
}

// Hands the key, without the mask's literals, and the customer's state to the query routine. The
// state stays empty when the customer's lookup is missing, closed, without rows or without that
// column; the query is still made. With no routine filled in, the click ends quietly.
void TCadNotaFiscalSaida::BtnConsultaNFeClick() {
  auto* Edit = dynamic_cast<TKvDbEditChar*>(FindComponent("DBECChaveNFeRef"));
  const std::string Chave = Edit ? Utf8::Apara(Edit->LeAsTextSemLiterais()) : "";
  if (Chave.empty()) return (void)Mensagem("Chave da NF-e não informada.", 1);
  std::string UF;
  if (auto* Cliente = dynamic_cast<TKvDbLookupComboBox*>(FindComponent("DbLCBCliente"))) {
    TKvClientDataSet& Dados = Cliente->Dados();
    if (Dados.Active() && !Dados.IsEmpty() && Dados.FindField("SIGLAESTADOS"))
      UF = Utf8::Apara(Dados.FieldByName("SIGLAESTADOS").AsString());
  }
  if (const auto& Consulta = RotinasNotaSaida().ConsultaNFeReferenciada) Consulta(*this, Chave, UF);
}

void TCadNotaFiscalSaida::LigaDocumentosReferenciados() {
  // The origin of a complementary invoice referenced when chosen (enabled by the operation).
  auto* Origem = dynamic_cast<TKvDbLookupComboBox*>(FindComponent("DbLCBNFOrigem"));
  auto* SerieOrigem = dynamic_cast<TKvDbLookupComboBox*>(FindComponent("DBLCBSerieNFOrigem"));
  if (Origem && SerieOrigem) {
    // Shared because the handlers live on in the controls after this method returns, and the enter
    // and exit events must see the same text.
    auto OrigemNaEntrada = std::make_shared<std::string>();
    EncadeiaEvento(Origem->Edit()->OnEnter, [Origem, OrigemNaEntrada] { *OrigemNaEntrada = Origem->Edit()->Text(); });
    EncadeiaEvento(Origem->Edit()->OnExit, [this, Origem, OrigemNaEntrada] {
      // Passing through the edit without a change must not delete and append the reference again.
      if (Origem->Edit()->Text() == *OrigemNaEntrada) return;
      // The old number is copied before being overwritten. Entered with 100 and left with 250, the
      // reference to 100 is removed and the one to 250 added.
      const std::string Anterior = *OrigemNaEntrada;
      *OrigemNaEntrada = Origem->Edit()->Text();
      // The record is updated first because ReferenciaNotaOrigem reads the origin's key from the
      // invoice's dataset, not from this edit.
      Origem->AtualizaRegistro();
      ReferenciaNotaOrigem(Anterior);
    });
    // Another series leaves the origin invoice as the previous reference's number.
    EncadeiaEvento(SerieOrigem->Edit()->OnExit, [this, Origem, OrigemNaEntrada] {
      if (Origem->Edit()->Text() == *OrigemNaEntrada) return;
      ReferenciaNotaOrigem(Origem->Edit()->Text());
    });
  }
  // The mode and the kind share one setup; the guard inside it makes a change of kind outside an
  // edit harmless.
  if (auto* Barra = dynamic_cast<TKvToolBarDetalhe*>(FindComponent("TbNFsRefManual")))
    EncadeiaEvento(Barra->OnAfterModoEdicao, [this] { ConfiguraDocumentoReferenciado(); });
  if (auto* Documento = dynamic_cast<TKvDbRadioGroup*>(FindComponent("DBRGDocumento")))
    EncadeiaEvento(Documento->OnChange, [this] { ConfiguraDocumentoReferenciado(); });
  // The kind is asked at each check, not when the handler is attached, so one edit serves both:
  // any model passes for an invoice, and only an accepted one for a coupon.
  ValidaReferencia(FindComponent("DBECModeloNF"), [this](const std::string& Modelo) {
    if (TipoDocumentoReferenciado() != "C" || RDR::ModeloCupomAceito(Utf8::Apara(Modelo)))
      return true;
    Mensagem(RDR::MensagemModeloCupomInvalido(), 1);
    return false;
  });
  ValidaReferencia(FindComponent("DBECChaveNFeRef"), [](const std::string& Chave) {
    if (RDR::ChaveAceita(Chave)) return true;
    Mensagem(RDR::MensagemErroChave, 1);
    return false;
  });
  // A key typed names the issuer (by its CNPJ), the model, the series and the number.
  auto* Chave = dynamic_cast<TKvDbEditChar*>(FindComponent("DBECChaveNFeRef"));
  if (!Chave) return;
  auto NaEntrada = std::make_shared<std::string>();
  EncadeiaEvento(Chave->OnEnter, [Chave, NaEntrada] { *NaEntrada = Chave->Text(); });
  EncadeiaEvento(Chave->OnExit, [this, Chave, NaEntrada] {
    TKvClientDataSet& R = cdsNFsRefManual();
    // Leaving the key unchanged keeps the issuer, model, series and number as they are, including
    // what the user corrected by hand after the key was read.
    if (!R.EmEdicao() || Chave->Text() == *NaEntrada) return;
    *NaEntrada = Chave->Text();
    const RDR::TDocumentoChave D = RDR::DocumentoDaChave(Chave->Text());
    // A key that can't be read into a document touches no field of the reference.
    if (!D.Valido) return;
    auto Emitente = ConsultaTela("Faturamento.EntidadePorCnpj");
    Emitente->Params.ParamByName("CNPJ").Value = TValor::Texto(D.Cnpj);
    // Both scopes start at 0, so each has a value before AtribuiParamEmpresa is given the two
    // names.
    Emitente->Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(0);
    Emitente->Params.ParamByName("FK_GRUPOEMPRESAS").Value = TValor::Inteiro32(0);
    KvAmbiente().AtribuiParamEmpresa(Emitente->Params, "FK_EMPRESAS", "FK_GRUPOEMPRESAS");
    Emitente->Abre();
    // A CNPJ not registered leaves the issuer as it was, while the model, series and number are
    // still filled from the key.
    if (!Emitente->IsEmpty()) R.FieldByName("FK_ENTIDADES").SetAsInteger(Emitente->FieldByName("PK").AsInteger());
    R.FieldByName("MODELONF").SetAsString(D.Modelo);
    R.FieldByName("SERIENF").SetAsString(D.Serie);
    R.FieldByName("NUMERONOTA").SetAsInteger(D.Numero);
  });
  // The issuer's registration: a customer's, else a carrier's, else a supplier's.
  if (auto* Emitente = dynamic_cast<TKvDbLookupComboBox*>(FindComponent("DBLCBEntidadesNFRef")))
    Emitente->OnClickBtnAdicional = [this](TComponent*, int& Escolhida) {
      const int Atual = cdsNFsRefManual().FieldByName("FK_ENTIDADES").AsInteger();
      auto Papeis = ConsultaTela("Faturamento.PapeisDaEntidade");
      Papeis->Params.ParamByName("PK").Value = TValor::Inteiro32(Atual);
      Papeis->Abre();
      const auto Papel = [&Papeis](const char* Coluna) {
        // With no row found every role is false, and the choice below ends at the supplier's
        // registration.
        return !Papeis->IsEmpty() && Papeis->FieldByName(Coluna).AsString() == "S";
      };
      // The order decides for an entity with several roles: customer and carrier both "S" opens
      // the customers, carrier alone the carriers.
      const char* Rotina = Papel("CLIENTE")          ? "AbreCadClientes"
                           : Papel("TRANSPORTADORA") ? "AbreCadTransportadoras"
                                                     : "AbreCadFornecedores";
      // The routine opens on the current issuer, and its result goes back to the lookup through
      // Escolhida.
      Escolhida = AbreRotinaNomeada(Rotina, this, Atual);
    };
}
