// The NF-e's single-operation forms over a real database, typed through
// their boxes: the invoices each one lists, the reasons' length, the voiding
// range and a confirmation that runs nothing while the invoice is missing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvClientDataSet.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/OperacoesNFeTelasTeste.h"

namespace {

using DriverOperacoesNFe = TDriverSemJanela;

// Builds on the shared fixture, which numbers invoice Pk as 99 + Pk, so keys 1 to 5 are invoices
// 100 to 104. SetUp gives these invoices different statuses, and each test opens a form by class
// name, types into its boxes and reads back the dataset, the focus and the messages. Lista reports
// whether the invoice box took a number, and Recusa whether leaving a control was refused. Lista
// needs the series typed beforehand, because without it the box takes no invoice.
class OperacoesNFeTelas : public TOperacoesNFeTelasTeste {
protected:
  void SetUp() override {
    // Invoice 100 not sent; 101 authorised, 102 keyed and not sent, 103
    // cancelled, 104 authorised with a letter still to be registered.
    CriaNotas({{2, "2024-03-05", "T"}, {3, "2024-03-05", "N"}, {4, "2024-03-05", "C"}, {5, "2024-03-05", "T"}});
    // These commands run after CriaNotas because they change or refer to rows it inserts. Key 3
    // gets its NF-e key while its status stays 'N', which is what tells invoice 102 from invoice
    // 100. The letter for key 5 carries no protocol.
    Sessao.Executa({"update NOTAFISCALSAIDA set CHAVENFE = '35240311222333000181550010000001021000001020'"
                    " where PK = 3",
                    "update NOTAFISCALSAIDA set DATARECEBIMENTONFE = date '2024-03-06', HORARECEBIMENTONFE ="
                    " time '10:20:30' where PK = 2",
                    "insert into CARTACORRECAO (PK, FK_NOTAFISCALSAIDA, FK_SERIENOTA, DATAEMISSAO,"
                    " NUMEROSEQUENCIACCE) values (1, 5, 1, date '2024-03-07', 1)"});
  }

  // The invoice of that number taken by the box.
  static bool Lista(TTelaGenerica& Tela, int Numero, int Pk) {
    // The number only counts once the box is left, so the focus is sent on to the series box
    // before the field is read.
    DigitaESai(Tela, "DbLCBNFe", std::to_string(Numero), "DbLCBSerieNota");
    return Tela.DataSet().FieldByName("FK_NotaFiscalSaida").AsInteger() == Pk;
  }
  // Whether leaving the control after typing refused it with that message.
  bool Recusa(TTelaGenerica& Tela, const char* Nome, const std::string& Texto, const char* Destino,
              const std::string& Aviso) {
    // The script keeps the messages of the whole test, so only growth past this count is a new
    // refusal.
    const size_t Antes = Roteiro.Textos().size();
    DigitaESai(Tela, Nome, Texto, Destino);
    const auto Textos = Roteiro.Textos();
    const bool Recusado = Textos.size() > Antes;
    if (Recusado) {
      // The text is compared only on a refusal, so callers may pass an empty one for input that
      // must be accepted.
      EXPECT_EQ(Textos.back(), Aviso);
    }
    // Message and focus must agree: a refusal keeps the focus in the control, and an accepted text
    // lets it go.
    EXPECT_EQ(Tela.ActiveControl() == Tela.FindComponent(Nome), Recusado) << Texto;
    return Recusado;
  }

};

}  // namespace

TEST_F(OperacoesNFeTelas, NotasListadasPelaCondicaoDeCadaForm) {
  // One row per form, with a column per invoice; the letter in the column's name is the status.
  // TCancelaNFe takes only the 'T' ones, while TConsultaNFe also takes the cancelled 103.
  // TLeAprovacaoNFe takes 102 but not 100, both 'N', because only 102 has a key. TLeAprovacaoCCe
  // takes 104 and not 101, both 'T', because only 104 has a letter.
  const struct {
    const char* Classe;
    bool N100, T101, N102, C103, T104;
  } Casos[] = {{"TCancelaNFe", false, true, false, false, true},
               {"TConsultaNFe", false, true, false, true, true},
               {"TRecriaArqXMLNFeAprovado", false, true, false, true, true},
               {"TLeAprovacaoNFe", false, false, true, false, false},
               {"TLeAprovacaoCCe", false, false, false, false, true}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Classe);
    auto Tela = Abre(Caso.Classe);
    DigitaESai(*Tela, "DbLCBSerieNota", "1", "DbLCBNFe");
    EXPECT_EQ(Lista(*Tela, 100, 1), Caso.N100);
    EXPECT_EQ(Lista(*Tela, 101, 2), Caso.T101);
    EXPECT_EQ(Lista(*Tela, 102, 3), Caso.N102);
    EXPECT_EQ(Lista(*Tela, 103, 4), Caso.C103);
    EXPECT_EQ(Lista(*Tela, 104, 5), Caso.T104);
  }
}

TEST_F(OperacoesNFeTelas, SemSerieNenhumaNotaENadaExecuta) {
  auto Tela = Abre("TConsultaNFe");
  EXPECT_FALSE(Lista(*Tela, 101, 2));
  // Stricter than the line before: Lista would also be false if some other invoice had been taken.
  EXPECT_TRUE(Tela->DataSet().FieldByName("FK_NotaFiscalSaida").IsNull());
  int Janelas = 0;
  // The local counter hides the fixture's member of the same name, hence the explicit this.
  this->Janelas.QuandoAbrir([&Janelas](TCustomForm&) { ++Janelas; });
  DriverOperacoesNFe::Clica(dynamic_cast<TControl&>(*Tela->FindComponent("BtnConfirma")));
  EXPECT_EQ(Janelas, 0);
  EXPECT_EQ(Tela->ActiveControl(), Tela->FindComponent("DbLCBNFe"));
}

TEST_F(OperacoesNFeTelas, RecebimentoDaNotaCancelada) {
  auto Tela = Abre("TCancelaNFe");
  DigitaESai(*Tela, "DbLCBSerieNota", "1", "DbLCBNFe");
  // The assertion stops the test here, since the receipt boxes say nothing without the invoice.
  ASSERT_TRUE(Lista(*Tela, 101, 2));
  // SetUp stored 2024-03-06 and 10:20:30 for key 2; the form shows the date as day, month and
  // year.
  EXPECT_EQ(dynamic_cast<TCustomEdit&>(*Tela->FindComponent("EDDataRecbtoNFe")).Text(), "06/03/2024");
  EXPECT_EQ(dynamic_cast<TCustomEdit&>(*Tela->FindComponent("EDHoraRecbtoNFe")).Text(), "10:20:30");
  EXPECT_TRUE(dynamic_cast<TCustomEdit&>(*Tela->FindComponent("EDHoraRecbtoNFe")).ReadOnly());
}

TEST_F(OperacoesNFeTelas, MotivoComNoMinimoQuinzeCaracteres) {
  for (const char* Classe : {"TCancelaNFe", "TInutilizaNFe"})
    for (const auto& [Motivo, Aceito] : {std::pair{"12345678901234", false}, std::pair{"123456789012345", true}}) {
      SCOPED_TRACE(std::string(Classe) + " " + Motivo);
      // A new form for each case, so a refused reason that holds the focus can't disturb the next
      // one. The pair sits on both sides of the limit: 14 characters are refused and 15 accepted.
      auto Tela = Abre(Classe);
      EXPECT_EQ(Recusa(*Tela, "MMObservacao", Motivo, "DbLCBSerieNota",
                       "Motivo do Cancelamento deve ter no mínimo 15 caracteres."),
                !Aceito);
    }
}

// The reason is stored in 100 characters: no more are taken.
TEST_F(OperacoesNFeTelas, MotivoDeNoMaximoCemCaracteres) {
  for (const char* Classe : {"TCancelaNFe", "TInutilizaNFe"}) {
    SCOPED_TRACE(Classe);
    auto Tela = Abre(Classe);
    // 99 letters plus "FIM" make 102 characters. The cut at 100 keeps the "F" and drops "IM", so a
    // limit one short or one long would show.
    DigitaESai(*Tela, "MMObservacao", std::string(99, 'M') + "FIM", "DbLCBSerieNota");
    EXPECT_EQ(Tela->DataSet().FieldByName("Justificativa").AsString(), std::string(99, 'M') + "F");
  }
}

TEST_F(OperacoesNFeTelas, FaixaDaInutilizacao) {
  // A null message marks an accepted range. Both ends count: 1 to 2000 is exactly 2000 numbers and
  // passes, while 1 to 2001 is one too many.
  const struct {
    const char* Inicial;
    const char* Final;
    const char* Aviso;
  } Casos[] = {{"1", "2000", nullptr},
               {"1", "2001", "O intervalo de notas a serem inutilizadas não pode ser superior a 2000 números."},
               {"10", "9", "Nota Inicial não pode ser maior que a Nota Final."}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(std::string(Caso.Inicial) + " a " + Caso.Final);
    auto Tela = Abre("TInutilizaNFe");
    DigitaESai(*Tela, "ENNotaInicial", Caso.Inicial, "EDAno");
    // The null becomes an empty text here because a std::string can't be built from a null
    // pointer.
    EXPECT_EQ(Recusa(*Tela, "ENNotaFinal", Caso.Final, "EDAno", Caso.Aviso ? Caso.Aviso : ""), Caso.Aviso != nullptr);
  }
}

TEST_F(OperacoesNFeTelas, InutilizacaoAbertaComAFaixa) {
  // The handler is set before the routine runs, as it is called when the window opens. It checks
  // the fields and closes the form, which lets the routine return.
  Janelas.QuandoAbrir([](TCustomForm& Form) {
    auto& F = dynamic_cast<TTelaGenerica&>(Form);
    EXPECT_EQ(F.DataSet().FieldByName("FK_SerieNota").AsInteger(), 1);
    EXPECT_EQ(F.DataSet().FieldByName("NotaInicial").AsInteger(), 7);
    EXPECT_EQ(F.DataSet().FieldByName("NotaFinal").AsInteger(), 9);
    EXPECT_EQ(F.DataSet().FieldByName("Ano").AsInteger(), DecodeDate(Date()).Ano);
    Form.Close();
  });
  // The three values arrive as series key, first number and last number.
  AbreRotinaPorNome("AbreInutilizaNFe", nullptr, {1, 7, 9});
}

// The voided ranges of the company's NF-e series, browsed only and opened on
// the last by series and final number; a paper series' range never shows.
TEST_F(OperacoesNFeTelas, InutilizadasSoConsultaNaUltimaFaixa) {
  // Keys, dates and insertion order all disagree with the number order. The highest key ends at
  // 25, and the latest date and last insertion in series 1 end at 5, so only sorting by final
  // number opens on 30. The range 90 to 99 of the other series would come last if it were listed.
  Sessao.Executa({"insert into SERIENOTA (PK, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, CODSERIENOTA, SERIENOTAFISCAL,"
                  " ATIVO) values (9001, 1, 1, 9, '9', 'S')",
                  "insert into NFEINUTILIZADA (PK, FK_SERIENOTA, NOTAINICIAL, NOTAFINAL, DATA, ANO, PROTOCOLO)"
                  " values (9003, 1, 20, 25, date '2024-03-01', 24, '135240000000020')",
                  "insert into NFEINUTILIZADA (PK, FK_SERIENOTA, NOTAINICIAL, NOTAFINAL, DATA, ANO, PROTOCOLO)"
                  " values (9002, 1, 30, 30, date '2024-02-01', 24, '135240000000030')",
                  "insert into NFEINUTILIZADA (PK, FK_SERIENOTA, NOTAINICIAL, NOTAFINAL, DATA, ANO, PROTOCOLO)"
                  " values (9001, 1, 5, 5, date '2024-04-01', 24, '135240000000005')",
                  "insert into NFEINUTILIZADA (PK, FK_SERIENOTA, NOTAINICIAL, NOTAFINAL, DATA, ANO)"
                  " values (9004, 9001, 90, 99, date '2024-05-01', 24)"});
  int Linhas = 0, Final = 0;
  std::vector<std::string> Botoes;
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& F = dynamic_cast<TTelaGenerica&>(Form);
    // Count and final number are read before any button is clicked, so they describe the position
    // the form opened on.
    Linhas = F.DataSet().RecordCount();
    Final = F.DataSet().FieldByName("NotaFinal").AsInteger();
    for (const char* Nome : {"BtnInclue", "BtnAltera", "BtnExclue", "BtnImprime", "BtnPesquisa"})
      if (auto* B = DriverOperacoesNFe::Procura<TControl>(F, Nome); B && B->Visible()) Botoes.push_back(Nome);
    // One step back from 30 must land on 25, which confirms the order and not just the opening
    // record.
    DriverOperacoesNFe::Clica(*DriverOperacoesNFe::Procura<TControl>(F, "BtnAnterior"));
    EXPECT_EQ(F.DataSet().FieldByName("NotaFinal").AsInteger(), 25);
    Form.Close();
  });
  AbreRotinaPorNome("AbreConNFeInutilizadas", nullptr, {});
  EXPECT_EQ(Linhas, 3);
  EXPECT_EQ(Final, 30);
  // The buttons to insert, change and delete were looked up too, and their absence is what makes
  // the form browse only.
  EXPECT_EQ(Botoes, (std::vector<std::string>{"BtnImprime", "BtnPesquisa"}));
}
