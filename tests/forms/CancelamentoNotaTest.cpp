// The cancelled invoices register, the cancellation of an existing invoice
// and the renumbering, driven through their controls over a real database:
// the undoing by kind of invoice, the NF-e refusals, the NF-e handed to its
// own cancellation, the reason's length and the renumbering's range in both
// modes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbRadioGroup.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibServidor.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/NotaNFeTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverCancelamento = TDriverSemJanela;

// A lookup stays enabled for its buttons: its edit says whether it can be typed in.
bool Habilitado(const TWinControl* C) {
  if (auto* Combo = dynamic_cast<const TKvCustomComboBox1*>(C)) return Combo->Edit()->Enabled();
  return C->Enabled();
}

// Series 1 of model 55 (the fixture's), 9001 of model 01 (code 9) and 9002
// of model 998 (code 8). Cancelled: invoice 9101 (number 110, paper), 9102
// (120, service with its verification code), 9103 (130, NF-e). Not
// cancelled: 9104 (number 400 of series 9001) and 9105 (500 of series 1,
// authorised). For the renumbering, 9106 and 9107 numbered 9 and 10 of
// series 9001 with RPS numbers 5 and 6.
class CancelamentoNota : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(Cadastros);
    std::vector<std::string> Comandos{
        "insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (9998, '998')",
        "insert into SERIENOTA (PK, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, CODSERIENOTA, DESCRICAO, ATIVO)"
        " values (9001, 1, 1, 9, 'PAPEL', 'S')",
        "insert into SERIENOTA (PK, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, CODSERIENOTA, DESCRICAO, ATIVO)"
        " values (9002, 1, 9998, 8, 'SERVICO', 'S')"};
    const struct {
      int Pk, Serie, Numero;
      const char *Status, *Extra;
    } Notas[] = {{9101, 9001, 110, "C", ""},
                 {9102, 9002, 120, "C", "CODIGOVERIFICACAONFS = 'AB12CD34'"},
                 {9103, 1, 130, "C", "CHAVENFE = '35260312345678000195550010000001301000001309'"},
                 {9104, 9001, 400, "N", ""},
                 {9105, 1, 500, "T", "CHAVENFE = '35260312345678000195550010000005001000005009'"},
                 {9106, 9001, 9, "N", "CODIGORPS = 5"},
                 {9107, 9001, 10, "N", "CODIGORPS = 6"}};
    for (const auto& N : Notas) {
      const std::string Pk = std::to_string(N.Pk);
      Comandos.push_back("insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, FK_ENTIDADES,"
                         " DATAEMISSAO, NOMECLIENTE, STATUSNOTA) values (" + Pk + ", 1, " + std::to_string(N.Serie) +
                         ", " + std::to_string(N.Numero) + ", 10, date '2026-03-01', 'CLIENTE', '" + N.Status + "')");
      if (std::string(N.Status) == "C")
        Comandos.push_back("update NOTAFISCALSAIDA set DATACANCELAMENTO = date '2026-03-02', MOTIVOCANCELAMENTO ="
                           " 'CANCELADA PELO CLIENTE' where PK = " + Pk);
      if (*N.Extra) Comandos.push_back("update NOTAFISCALSAIDA set " + std::string(N.Extra) + " where PK = " + Pk);
    }
    Sessao.Executa(Comandos);
  }

  // The register with its list read by the refresh button.
  std::unique_ptr<TTelaGenerica> AbreRegistro() {
    std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TCadCancelamentoNota").Fabrica(nullptr));
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Show();
    SemEspera();
    Clica(*Tela, "BtnAtualiza");
    return Tela;
  }
  static void Clica(TCustomForm& Tela, const std::string& Botao) {
    auto* B = DriverCancelamento::Procura<TControl>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    ASSERT_TRUE(B->Enabled()) << Botao;
    DriverCancelamento::Clica(*B);
  }
  // The text typed over the control's, then the focus sent to Destino.
  static void Digita(TCustomForm& Tela, const char* Nome, const std::string& Texto, const char* Destino) {
    auto* C = dynamic_cast<TWinControl*>(Tela.FindComponent(Nome));
    Tela.FocusControl(C);
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(C)) Combo->SelecionaTexto();
    else if (auto* Edit = dynamic_cast<TCustomEdit*>(C)) Edit->SelectAll();
    DriverCancelamento::Digita(Texto);
    Tela.FocusControl(dynamic_cast<TWinControl*>(Tela.FindComponent(Destino)));
  }
  static std::string Numero(TTelaGenerica& Tela) { return Tela.DataSet().FieldByName("CODIGONOTA").AsString(); }
  std::vector<std::string> Desde(size_t Antes) const {
    const auto T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }
  std::string Situacao(int Pk) {
    return Sessao.Valor("select STATUSNOTA || '|' || coalesce(DATACANCELAMENTO, '') || '|' ||"
                        " coalesce(MOTIVOCANCELAMENTO, '') from NOTAFISCALSAIDA where PK = " + std::to_string(Pk));
  }
  // The wait window's routine run at once.
  void SemEspera() {
    Janelas.QuandoAbrir(
        [](TCustomForm& Espera) { DriverCancelamento::Procura<TTimer>(Espera, "Timer")->Dispara(); });
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

// Undone, a service invoice goes back to "T", a paper one to "N"; an NF-e
// stays cancelled with the warning, and its cancellation is not altered.
TEST_F(CancelamentoNota, DesfazPorTipoDeNotaERecusaNFe) {
  auto Tela = AbreRegistro();


  Clica(*Tela, "BtnUltimo");
  ASSERT_EQ(Numero(*Tela), "130");
  // The stored NF-e series is shown, though the list offers only models 1, 998 and 999.
  auto& Serie = dynamic_cast<TKvDbLookupComboBox&>(*Tela->FindComponent("DbLCBSerieNota"));
  EXPECT_EQ(Serie.LeText(), "1");
  EXPECT_EQ(Serie.Dados().FieldByName("PK").AsInteger(), 1);
  size_t Antes = Roteiro.Textos().size();
  Clica(*Tela, "BtnAltera");
  EXPECT_EQ(Tela->DataSet().State(), TDataSetState::dsBrowse);
  Clica(*Tela, "BtnExclue");
  EXPECT_EQ(Desde(Antes), (std::vector<std::string>{"Nota Fiscal Eletrônica (NF-e) não permite alterar cancelamento",
                                                    "Nota Fiscal Eletrônica (NF-e) não permite desfazer cancelamento"}));
  EXPECT_EQ(Situacao(9103), "C|2026-03-02|CANCELADA PELO CLIENTE");

  // Before the NF-e: 120, then, once it is undone, 110.
  const struct {
    const char* Numero;
    int Pk;
    const char* Resposta;
    const char* Situacao;
  } Casos[] = {{"120", 9102, "Não", "C|2026-03-02|CANCELADA PELO CLIENTE"},
               {"120", 9102, "Sim", "T||"},
               {"110", 9101, "Sim", "N||"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Numero) + " " + C.Resposta);
    Clica(*Tela, "BtnUltimo");
    Clica(*Tela, "BtnAnterior");
    ASSERT_EQ(Numero(*Tela), C.Numero);
    Antes = Roteiro.Textos().size();
    Roteiro.Responde(C.Resposta);
    // The list read again after the undoing.
    if (std::string(C.Resposta) == "Sim") SemEspera();
    Clica(*Tela, "BtnExclue");
    EXPECT_EQ(Desde(Antes), std::vector<std::string>{"Deseja desfazer cancelamento desta nota ?"});
    EXPECT_EQ(Situacao(C.Pk), C.Situacao);
  }
  // Only the NF-e is left in the register.
  Clica(*Tela, "BtnPrimeiro");
  EXPECT_EQ(Numero(*Tela), "130");
  Clica(*Tela, "BtnUltimo");
  EXPECT_EQ(Numero(*Tela), "130");
}

// In edit, the reason (and a paper invoice's date) stay editable; the
// number, series and issue date never, nor a service invoice's date.
TEST_F(CancelamentoNota, AlteracaoDoMotivoEDaData) {
  auto Tela = AbreRegistro();
  for (const auto& [Numero, DataLivre] : {std::pair{"120", false}, std::pair{"110", true}}) {
    SCOPED_TRACE(Numero);
    Clica(*Tela, "BtnUltimo");
    Clica(*Tela, "BtnAnterior");
    if (std::string(Numero) == "110") Clica(*Tela, "BtnAnterior");
    ASSERT_EQ(CancelamentoNota::Numero(*Tela), Numero);
    Clica(*Tela, "BtnAltera");
    EXPECT_EQ(Habilitado(Tela->ControleDoCampo("DATACANCELAMENTO")), DataLivre);
    for (const char* Campo : {"CODIGONOTA", "FK_SERIENOTA", "DATAEMISSAO"})
      EXPECT_FALSE(Habilitado(Tela->ControleDoCampo(Campo))) << Campo;
    Digita(*Tela, "MMObservacao", "NOTA EMITIDA EM DUPLICIDADE", "DBEDDataCancelamento");
    Clica(*Tela, "BtnGrava");
  }
  EXPECT_EQ(Situacao(9101), "C|2026-03-02|NOTA EMITIDA EM DUPLICIDADE");
  EXPECT_EQ(Situacao(9102), "C|2026-03-02|NOTA EMITIDA EM DUPLICIDADE");
}

// The register's insert cancels an invoice of a paper series on the
// cancellation form, a reason of 14 characters refused and one of 101 cut,
// and moves to it.
TEST_F(CancelamentoNota, CancelaNotaExistenteDePapel) {
  auto Tela = AbreRegistro();
  std::vector<std::string> Recusas;
  bool Fechou = false;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    EXPECT_EQ(F.Caption(), "Cancelamento de Nota Fiscal de Saida");
    Digita(F, "DbLCBSerieNota", "9", "DbLCBNota");
    Digita(F, "DbLCBNota", "400", "EDCancelamento");
    Digita(F, "EDCancelamento", "05/03/2026", "MMObservacao");
    Digita(F, "MMObservacao", "12345678901234", "DbLCBSerieNota");
    const size_t Antes = Roteiro.Textos().size();
    Clica(F, "BtnConfirma");
    Recusas = Desde(Antes);
    // What goes beyond the 100 characters the invoice stores is not taken.
    Digita(F, "MMObservacao", std::string(98, 'A') + "FIM", "DbLCBSerieNota");
    Clica(F, "BtnConfirma");
    Fechou = F.ModalResult() != mrNone;
  });
  Clica(*Tela, "BtnInclue");
  EXPECT_EQ(Recusas, std::vector<std::string>{"Motivo do Cancelamento deve ter no mínimo 15 caracteres."});
  EXPECT_TRUE(Fechou);
  EXPECT_EQ(Situacao(9104), "C|2026-03-05|" + std::string(98, 'A') + "FI");
  EXPECT_EQ(Numero(*Tela), "400");
  EXPECT_EQ(Tela->DataSet().State(), TDataSetState::dsBrowse);
}

// An invoice of an NF-e series goes to the NF-e cancellation form with its
// series, invoice and reason; nothing is written here and the register
// stays where it was.
TEST_F(CancelamentoNota, NFeVaiParaOCancelamentoDaNFe) {
  auto Tela = AbreRegistro();
  Clica(*Tela, "BtnUltimo");
  std::string Preenchido;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Digita(F, "DbLCBSerieNota", "1", "DbLCBNota");
    Digita(F, "DbLCBNota", "500", "EDCancelamento");
    Digita(F, "MMObservacao", "MERCADORIA DEVOLVIDA", "DbLCBSerieNota");
    Janelas.QuandoAbrir([&](TCustomForm& NFe) {
      auto& T = dynamic_cast<TTelaGenerica&>(NFe);
      TKvClientDataSet& L = T.DataSet();
      Preenchido = NFe.Caption() + "|" + L.FieldByName("FK_SerieNota").AsString() + "|" +
                   L.FieldByName("FK_NotaFiscalSaida").AsString() + "|" + L.FieldByName("Justificativa").AsString() +
                   "|" + dynamic_cast<TKvDbLookupComboBox&>(*NFe.FindComponent("DbLCBNFe")).LeText();
      Clica(NFe, "BtnCancela");
    });
    Clica(F, "BtnConfirma");
    EXPECT_TRUE(F.Visible());
    Clica(F, "BtnCancela");
  });
  Clica(*Tela, "BtnInclue");
  EXPECT_EQ(Preenchido, "Cancelamento de  NF-e Emitida|1|9105|MERCADORIA DEVOLVIDA|500");
  EXPECT_EQ(Situacao(9105), "T||");
  EXPECT_EQ(Numero(*Tela), "130");
}

// The last number must be above the first as numbers: 10 to 9 refused
// with nothing run, 9 to 10 shifted up; the form closes after the run.
TEST_F(CancelamentoNota, RenumeracaoDeNotas) {
  bool Fechou = false;
  std::vector<std::string> Recusas;
  std::string Depois;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    EXPECT_EQ(F.Caption(), "Renumeração de Nota Fiscal de Saida");
    Digita(F, "DbLCBSerieNota", "9", "DbLCBNotaInicial");
    Digita(F, "DbLCBNotaInicial", "10", "DbLCBNotaFinal");
    Digita(F, "DbLCBNotaFinal", "9", "ENFator");
    Digita(F, "ENFator", "1000", "RGModo");
    const size_t Antes = Roteiro.Textos().size();
    Clica(F, "BtnConfirma");
    Recusas = Desde(Antes);
    Depois = Sessao.Valor("select list(CODIGONOTA) from (select CODIGONOTA from NOTAFISCALSAIDA where PK in"
                          " (9106, 9107) order by PK)");
    Digita(F, "DbLCBNotaInicial", "9", "DbLCBNotaFinal");
    Digita(F, "DbLCBNotaFinal", "10", "ENFator");
    SemEspera();
    Clica(F, "BtnConfirma");
    Fechou = F.ModalResult() != mrNone;
  });
  AbreRotina("AbreRenumeraNotaSaida", nullptr, {TValorAbertura::DeTexto("N")});
  EXPECT_EQ(Recusas, std::vector<std::string>{"A Nota Final deve ser maior que a Inicial."});
  EXPECT_EQ(Depois, "9,10");
  EXPECT_TRUE(Fechou);
  EXPECT_EQ(Sessao.Valor("select list(CODIGONOTA || '/' || CODIGORPS) from (select CODIGONOTA, CODIGORPS from"
                         " NOTAFISCALSAIDA where PK in (9106, 9107) order by PK)"),
            "1009/5,1010/6");
}

// In RPS mode the combos list and pass RPS numbers, the database changes
// only those; "Redução" subtracts.
TEST_F(CancelamentoNota, RenumeracaoDeRPS) {
  Sessao.Executa({"update NOTAFISCALSAIDA set CODIGORPS = CODIGORPS + 10 where PK in (9106, 9107)"});
  std::string Rotulos;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Rotulos = F.Caption();
    for (TControl* C : dynamic_cast<TTelaGenerica&>(F).PanelDados().Controls())
      if (auto* L = dynamic_cast<TLabel*>(C)) Rotulos += "|" + L->Caption();
    Digita(F, "DbLCBSerieNota", "9", "DbLCBNotaInicial");
    Digita(F, "DbLCBNotaInicial", "15", "DbLCBNotaFinal");
    Digita(F, "DbLCBNotaFinal", "16", "ENFator");
    Digita(F, "ENFator", "10", "RGModo");
    auto& Modo = dynamic_cast<TKvDbRadioGroup&>(*F.FindComponent("RGModo"));
    DriverCancelamento::Clica(*Modo.Botao(1));
    SemEspera();
    Clica(F, "BtnConfirma");
  });
  AbreRotina("AbreRenumeraNotaSaida", nullptr, {TValorAbertura::DeTexto("R")});
  EXPECT_EQ(Rotulos, "Renumeração de RPS|Série Nota|RPS Inicial|RPS Final|Fator|Modo");
  EXPECT_EQ(Sessao.Valor("select list(CODIGONOTA || '/' || CODIGORPS) from (select CODIGONOTA, CODIGORPS from"
                         " NOTAFISCALSAIDA where PK in (9106, 9107) order by PK)"),
            "9/5,10/6");
}

// The cancellations' providers change paper and service invoices, never
// create or remove one, nor write an NF-e's cancellation.
TEST_F(CancelamentoNota, ProvedoresSoAlteramNotasEmPapel) {
  TKvSharedConnection Modulo;
  Modulo.ParentConnection = &DMClient()->SCGeralLoja;
  Modulo.ChildName = "DMCadCancelamentoNota";
  const auto Abre = [&Modulo](TKvClientDataSet& Nota, const char* Provedor, int Pk) {
    Nota.RemoteServer = &Modulo;
    Nota.ProviderName = Provedor;
    Nota.FetchParams();
    for (const char* Nome : {"pk", "Pk"})
      if (TParam* P = Nota.Params.FindParam(Nome)) P->Value = TValor::Inteiro32(Pk);
    if (TParam* P = Nota.Params.FindParam("TipoSelect")) P->Value = TValor::Inteiro32(3);
    if (TParam* P = Nota.Params.FindParam("FK_EMPRESAS")) P->Value = TValor::Inteiro32(1);
    Nota.Abre();
    ASSERT_EQ(Nota.RecordCount(), 1);
  };
  for (const char* Provedor : {"dspCancelaNotaExixtente", "dspCadCancelamentoNota"}) {
    SCOPED_TRACE(Provedor);
    TKvClientDataSet Nota;
    Abre(Nota, Provedor, 9101);
    Nota.Delete();
    EXPECT_FALSE(AplicaComTransacao(Nota));
    Nota.CancelUpdates();
    Nota.Append();
    Nota.FieldByName("PK").SetAsInteger(9200);
    Nota.FieldByName("STATUSNOTA").SetAsString("C");
    Nota.Post();
    EXPECT_FALSE(AplicaComTransacao(Nota));
  }
  // The authorised NF-e not cancelled, the cancelled one not undone.
  for (const auto& [Provedor, Pk, Status] :
       {std::tuple{"dspCancelaNotaExixtente", 9105, "C"}, std::tuple{"dspCadCancelamentoNota", 9103, "N"}}) {
    SCOPED_TRACE(Provedor);
    TKvClientDataSet Nota;
    Abre(Nota, Provedor, Pk);
    Nota.Edit();
    Nota.FieldByName("STATUSNOTA").SetAsString(Status);
    Nota.Post();
    EXPECT_FALSE(AplicaComTransacao(Nota));
  }
  EXPECT_EQ(Sessao.Valor("select list(PK || STATUSNOTA) from (select PK, STATUSNOTA from NOTAFISCALSAIDA where PK in"
                         " (9101, 9103, 9105, 9200) order by PK)"),
            "9101C,9103C,9105T");
  const std::string Existentes = "O cancelamento somente altera notas fiscais existentes.";
  const std::string NFe = "O cancelamento da NF-e é feito pelo seu evento de cancelamento.";
  EXPECT_EQ(Roteiro.Textos(), (std::vector<std::string>{Existentes, Existentes, Existentes, Existentes, NFe, NFe}));
}
