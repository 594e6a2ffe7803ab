// The invoice's NF-e actions and its printing: the tab "NF-e" (the access
// key, its copy, the e-mail of the DANFE and XML, the correction letters),
// the NF-e button with the transmission step and the record toolbar's print
// button.
#include <stdexcept>
#include <string>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/faturamento/SelEmissaoNotaSaida.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/vendas/EmissaoDocumento.h"

namespace {

// An operation the program did not install is a fault of its start-up.
template <class TOperacao>
const TOperacao& OperacaoNFe(const TOperacao& Operacao, const char* Nome) {
  // Operations fetched through here are mandatory: an empty one stops with its name in the message
  // instead of being called. The optional routines, such as EmiteBoletos, are tested with an if at
  // their call and skipped when absent.
  if (!Operacao) throw std::logic_error(std::string("Operação da NF-e não instalada: ") + Nome);
  return Operacao;
}

// Empty counts as "N": an invoice never sent.
bool NFeTransmitida(TCadNotaFiscalSaida& T) {
  const std::string Status = T.DataSet().FieldByName("STATUSNOTA").AsString();
  // Any other status counts as sent: "T" gives true, and so does the status of a denied invoice,
  // while "" and "N" give false. Whoever needs an authorised invoice must compare with "T" as
  // well.
  return !Status.empty() && Status != "N";
}

int PkNotaNFe(TCadNotaFiscalSaida& T) { return T.DataSet().FieldByName("PK").AsInteger(); }

// Looked up by name, so a button the form lacks is passed over; a renamed button would silently
// stop being enabled and disabled.
const char* const BotoesAcoesNFe[] = {"BtnEmailNFe", "BtnCopiaChaveNFe", "BtnCartaCorrecao", "BtnAbreCartaCorrecao"};

}  // namespace

// One set for the whole program, built on the first call. It is returned by reference, so what is
// assigned through it is what the form's actions later find.
TOperacoesNFeNotaSaida& OperacoesNFeNotaSaida() {
  static TOperacoesNFeNotaSaida Operacoes;
  return Operacoes;
}

// Missing controls are skipped, but without the tab "TSNFe" the method ends early: neither the
// letters' grid nor the mode handlers below are made.
void TCadNotaFiscalSaida::LigaAcoesNFe() {
  if (auto* B = dynamic_cast<TControl*>(FindComponent("BtnNFe"))) {
    B->SetHint("Consulta / Transmissão NF-e");
    B->SetShowHint(true);
  }
  if (auto* Imprime = Barra().BotaoImprime())
    Imprime->OnClick = [this](TComponent*) {
      // The routine is fetched at the click, not when the button is wired, so it may be installed
      // after this form is built.
      if (const auto& Acao = RotinasNotaSaida().ImprimeNota) Acao(*this);
    };
  auto* Folha = dynamic_cast<TTabSheet*>(FindComponent("TSNFe"));
  if (!Folha) return;
  TDisposicao D(*Folha, 80);
  D.AbaixoDoConteudo();
  auto* Cartas = Cria<TKvDbGrid>(*this, "DBGCartaCorrecao");
  Cartas->SetDataSource(&dsCartaCorrecao);
  // The width that the six columns take comes back from PoeColunas and sizes the grid's place in
  // the layout.
  const int Largura = PoeColunas(*Cartas, {{.Campo = "NUMEROSEQUENCIACCE", .Titulo = "Seq.", .Largura = 4},
                                           {.Campo = "DATAEMISSAO", .Titulo = "Emissão", .Largura = 10},
                                           {.Campo = "HORAEMISSAO", .Titulo = "Hora", .Largura = 8},
                                           {.Campo = "PROTOCOLOCCE", .Titulo = "Protocolo CC-e", .Largura = 20},
                                           {.Campo = "DATARECEBIMENTOCCE", .Titulo = "Recebimento", .Largura = 10},
                                           {.Campo = "HORARECEBIMENTOCCE", .Titulo = "Hora Receb.", .Largura = 8}});
  Cartas->SetHeight(150);
  D.Campo("Cartas de Correção", *Cartas, Largura);
  Cartas->OnDblClick = [this](TComponent*) { AbreCartaCorrecao(false); };
  // Made after the form's loading: loaded now.
  Cartas->FinalizaCarga();
  const auto Habilita = [this](bool Habilitado) {
    for (const char* Nome : BotoesAcoesNFe)
      if (auto* B = dynamic_cast<TControl*>(FindComponent(Nome))) B->SetEnabled(Habilitado);
  };
  // Chained to the toolbar's events, keeping the handlers already there. The buttons work on the
  // stored invoice, mostly by its PK, so they are off while it is being edited.
  EncadeiaEvento(Barra().OnAfterModoConsulta, [Habilita] { Habilita(true); });
  EncadeiaEvento(Barra().OnAfterModoEdicao, [Habilita] { Habilita(false); });
}

void TCadNotaFiscalSaida::BtnNFeClick() {
  if (!DataSet().Active() || DataSet().IsEmpty() || !SerieModelo55()) return;
  // The row is brought up to date before its status is read, since the status decides between
  // consulting and transmitting; when that fails nothing is done.
  if (!Barra().AtualizaRegistroAtual()) return;
  if (NFeTransmitida(*this)) {
    // The invoice's own key asked at the company's state, the log shown.
    OperacaoNFe(RotinasNotaSaida().ConsultaNFeReferenciada, "ConsultaNFe")(
        *this, DataSet().FieldByName("CHAVENFE").AsString(), "");
    return;
  }
  if (Mensagem("Deseja transmitir NF-e / Imprimir DANFE ?", 3, bmSim) != mrYes) return;
  ExecutaAguardandoMetodo(this, "Transmitindo NF-e.", [this] { TransmiteNFeEmiteBoletos(); });
}

void TCadNotaFiscalSaida::TransmiteNFeEmiteBoletos() {
  bool Transmitida = false;
  // The transmission changes the stored invoice even when it ends in an exception, so the form's
  // row is updated on both paths. The exception then goes on to the caller and no boleto is
  // issued.
  try {
    Transmitida = OperacaoNFe(OperacoesNFeNotaSaida().TransmiteNFe, "TransmiteNFe")(this, PkNotaNFe(*this));
  } catch (...) {
    Barra().AtualizaRegistroAtual();
    throw;
  }
  Barra().AtualizaRegistroAtual();
  // A denied NF-e or a lot still in processing also reports success: only an
  // authorised one ("T") bills its boletos.
  if (!Transmitida || DataSet().FieldByName("STATUSNOTA").AsString() != "T" || !BoletosAposFaturamento()) return;
  if (const auto& Boletos = RotinasNotaSaida().EmiteBoletos) Boletos(*this);
}

bool TCadNotaFiscalSaida::BoletosAposFaturamento() {
  const TKvClientDataSet& Titulo = cdsTitulosReceber();
  // The order of the tests matters: the title's field is read only once the dataset is known to be
  // open and to have a row. A title with key 0 in this field bills no boleto.
  return LojaNotaSim("EmiteBoletoAposFaturado") && Titulo.Active() && !Titulo.IsEmpty() &&
         Titulo.FieldByName("FK_CARTEIRASCONTACORRENTE").AsInteger() != 0;
}

void TCadNotaFiscalSaida::BtnEmailNFeClick() {
  if (!DataSet().Active() || DataSet().IsEmpty()) return;
  if (!NFeTransmitida(*this)) {
    Mensagem("NF-e não transmitida.", 1);
    return;
  }
  OperacaoNFe(OperacoesNFeNotaSaida().EnviaEmailDanfe, "EnviaEmailDanfe")(this, PkNotaNFe(*this));
}

void TCadNotaFiscalSaida::BtnCopiaChaveNFeClick() {
  // Takes the text as the edit holds it, not the dataset's field.
  if (auto* Chave = dynamic_cast<TKvDbEditChar*>(FindComponent("DBECChaveNFe"))) Clipboard().SetAsText(Chave->Text());
}

void TCadNotaFiscalSaida::AbreCartaCorrecao(bool Nova) {
  if (!DataSet().Active() || DataSet().IsEmpty()) return;
  if (Nova) {
    // The three values are the letter's key, the series and the invoice. A new letter for invoice
    // 120 of series 3 passes {0, 3, 120}; an existing letter 7 passes {7, 0, 0}.
    AbreRotinaNomeada("AbreCadCartaCorrecao", this,
                      {0, DataSet().FieldByName("FK_SERIENOTA").AsInteger(), PkNotaNFe(*this)});
  } else {
    if (!cdsCartaCorrecao.Active() || cdsCartaCorrecao.IsEmpty()) return;
    AbreRotinaNomeada("AbreCadCartaCorrecao", this, {cdsCartaCorrecao.FieldByName("PK").AsInteger(), 0, 0});
  }
  // The letter's routine may have changed the invoice's data, so the row is updated once it
  // returns.
  Barra().AtualizaRegistroAtual();
}

void TCadNotaFiscalSaida::ImprimeNota() {
  if (!DataSet().Active() || DataSet().IsEmpty()) return;
  // A model 55 invoice prints its DANFE and leaves here; only the other series reach the selection
  // form below.
  if (SerieModelo55()) {
    if (!Barra().AtualizaRegistroAtual()) return;
    OperacaoNFe(OperacoesNFeNotaSaida().ImprimeDanfeNotaSaida, "ImprimeDanfeNotaSaida")(this, PkNotaNFe(*this));
    return;
  }
  const int Nota = PkNotaNFe(*this);
  // The keys are taken before the list is emptied, so a later printing does not take them again.
  // With invoice 50 and generated keys 51 and 52 the selection form receives 50 and 52; with none
  // it receives 50 twice.
  const std::vector<std::string> Geradas = ChavesDaLista(NotasDesmembradas);
  NotasDesmembradas.clear();
  AbreSelEmissaoNotaSaida(this, DataSet().FieldByName("FK_SERIENOTA").AsInteger(), Nota,
                          Geradas.empty() ? Nota : std::stoi(Geradas.back()));
}

namespace AcoesNFeNotaSaida {

// Plain functions that take the form, the same shape in which the routines of RotinasNotaSaida are
// called.
void EmiteNFe(TCadNotaFiscalSaida& Tela) { Tela.BtnNFeClick(); }
void ImprimeNota(TCadNotaFiscalSaida& Tela) { Tela.ImprimeNota(); }

}  // namespace AcoesNFeNotaSaida
