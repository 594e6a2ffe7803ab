// The entry routines' pattern over the operations form, driven headless.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/fiscal/RotinasOperacoesDFe.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "fiscal/core/DFeUtil.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"

namespace {

// Looks through the components Dono owns directly, telling the form by its dynamic type rather
// than by a name. The tests call it after the routine has ended and while Dono is still alive;
// later the answer would prove nothing, as an owner destroys its components with itself.
bool TemOperacoesDFe(const TComponent& Dono) {
  for (const TComponent* C : Dono.Components())
    if (dynamic_cast<const TOperacoesDFe*>(C)) return true;
  return false;
}

// One row of the table below: Log is what the routine's callback writes in the memo, Indicador
// goes in as the last argument of ExecutaRotinaDFe, and CaptionMostrado is the whole caption
// expected.
struct TCasoRotina {
  const char* Nome;
  TRotinaDFe Rotina;
  std::string Log;
  bool Indicador;
  const char* CaptionMostrado;  // none: the form is not shown
};

}  // namespace

TEST(RotinasOperacoesDFe, MostraOLogPelaRegraDaLinha) {
  // The first six rows spell the rule out, the others take it from RotinaDFe by name. The second
  // text of a rule is added to "Operações DF-e", so " - Teste" gives "Operações DF-e - Teste"; a
  // third text that is not empty replaces the whole caption, as in "MDF-e - Teste". SeHouver needs
  // a log, Sempre shows even an empty one, Nao shows none and SoComIndicador follows the flag.
  const TCasoRotina Casos[] = {
      {"sem log", {"Teste", " - Teste", "", TLogRotinaDFe::SeHouver}, "", true, nullptr},
      {"com log", {"Teste", " - Teste", "", TLogRotinaDFe::SeHouver}, "Status...........: 107", true,
       "Operações DF-e - Teste"},
      {"caption próprio", {"Teste", "", "MDF-e - Teste", TLogRotinaDFe::Sempre}, "", true, "MDF-e - Teste"},
      {"nunca", {"Teste", "", "", TLogRotinaDFe::Nao}, "texto", true, nullptr},
      {"indicador desligado", {"Teste", "", "", TLogRotinaDFe::SoComIndicador}, "texto", false, nullptr},
      {"indicador ligado", {"Teste", "", "", TLogRotinaDFe::SoComIndicador}, "texto", true, "Operações DF-e"},
      {"certificado", RotinaDFe("SelecionaCertificadoDigital"), "texto", true, nullptr},
      {"transmissão", RotinaDFe("TransmiteNFe"), "texto", true, "Operações DF-e - Transmissão de NF-e"},
      {"lote", RotinaDFe("TransmiteLoteNFe"), "texto", true, "Operações DF-e - Transmissão de NF-e"},
      {"lote DPEC", RotinaDFe("TransmiteLoteDPEC"), "texto", true, nullptr},
      {"aprovação", RotinaDFe("LeAprovacaoNFe"), "texto", true, "Operações DF-e - Le Aprovação de NF-e"},
      {"status do MDF-e sem log", RotinaDFe("ConsultaStatusMDFe"), "", false, "MDF-e - Consulta Status do Serviço"},
      {"transmissão do MDF-e", RotinaDFe("TransmiteMDFe"), "", true, "MDF-e - Transmissão"},
      {"consulta do MDF-e", RotinaDFe("ConsultaMDFe"), "", true, "MDF-e - Consulta"},
      {"encerramento", RotinaDFe("EncerraMDFe"), "", true, "MDF-e - Encerramento"},
      {"cancelamento do MDF-e", RotinaDFe("CancelaMDFe"), "", true, "MDF-e - Cancelamento"},
      {"DAMDFE", RotinaDFe("ImprimeDamdfe"), "texto", true, nullptr},
  };
  for (const TCasoRotina& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    // A driver for each row, so that Mostrados() counts the forms of that row alone.
    TDriverSemJanela Driver;
    Driver.Responde("Fechar");
    TForm Dono(nullptr);
    const int Resultado = ExecutaRotinaDFe(
        &Dono, Caso.Rotina,
        [&](TOperacoesDFe& Form) {
          // The callback fills the memo before the form is shown, which lets the rule judge the
          // finished log. It gets a form even in the rows that show none.
          Form.mmDFe->SetText(Caso.Log);
          return 42;
        },
        Caso.Indicador);
    // The callback's own result comes back whether the form was shown or not; 42 also proves that
    // the callback ran.
    EXPECT_EQ(Resultado, 42);
    if (Caso.CaptionMostrado) {
      // Fatal, because the next lines index the first element; a failure here ends the whole test,
      // not just this row.
      ASSERT_EQ(Driver.Mostrados().size(), 1u);
      EXPECT_EQ(Driver.Mostrados()[0].Classe, "TOperacoesDFe");
      EXPECT_EQ(Driver.Mostrados()[0].Caption, Caso.CaptionMostrado);
    } else {
      EXPECT_TRUE(Driver.Mostrados().empty());
    }
    EXPECT_FALSE(TemOperacoesDFe(Dono));
  }
}

TEST(RotinasOperacoesDFe, ExcecaoChegaAoChamadorSemDeixarForm) {
  TDriverSemJanela Driver;
  TForm Dono(nullptr);
  try {
    // The return type is written out because a lambda that only throws would be deduced as void.
    // Sempre rules out the log rule as the reason why no form is shown: only the exception can be.
    ExecutaRotinaDFe(&Dono, {"Teste", " - Teste", "", TLogRotinaDFe::Sempre}, [](TOperacoesDFe& Form) -> bool {
      Form.mmDFe->SetText("antes da falha");
      throw std::runtime_error("Diretório para Arquivos XML não Definido.");
    });
    // Reached only when the call returns normally; without it a swallowed exception would go
    // unnoticed.
    ADD_FAILURE() << "a exceção não chegou";
  } catch (const std::runtime_error& E) {
    EXPECT_STREQ(E.what(), "Diretório para Arquivos XML não Definido.");
  }
  EXPECT_TRUE(Driver.Mostrados().empty());
  EXPECT_FALSE(TemOperacoesDFe(Dono));
}

TEST(RotinasOperacoesDFe, EscFechaComoFechar) {
  TDriverSemJanela Driver;
  // Starts as true so that the test fails if the form never opens and the handler below never
  // runs.
  bool AindaAberto = true;
  Driver.QuandoAbrir([&](TCustomForm& Form) {
    EXPECT_TRUE(Form.Showing());
    TDriverSemJanela::Pressiona(Teclas::VK_ESCAPE);
    // Read inside the handler, while the form still exists: a result other than mrNone means Esc
    // has already asked it to close.
    AindaAberto = Form.ModalResult() == mrNone;
  });
  TForm Dono(nullptr);
  ExecutaRotinaDFe(&Dono, {"Teste", "", "", TLogRotinaDFe::Sempre}, [](TOperacoesDFe&) {});
  ASSERT_EQ(Driver.Mostrados().size(), 1u);
  EXPECT_FALSE(AindaAberto);
}

// The progress bar of eleven steps sits at the bottom left, under the log
// and beside "Fechar".
TEST(RotinasOperacoesDFe, BarraDeProgressoDeOnzePassos) {
  TForm Dono(nullptr);
  TOperacoesDFe Form(&Dono);
  const TGauge& Barra = *Form.BarraProgresso;
  EXPECT_EQ(Barra.MinValue(), 0);
  EXPECT_EQ(Barra.MaxValue(), 11);
  EXPECT_EQ(Barra.Progress(), 0);
  EXPECT_GE(Barra.Top(), Form.mmDFe->Top() + Form.mmDFe->Height());
  EXPECT_LE(Barra.Top() + Barra.Height(), Form.ClientHeight());
  // Strictly less, so at least one pixel separates the bar from the button, while the two checks
  // above let it touch the log and the bottom edge.
  EXPECT_LT(Barra.Left() + Barra.Width(), Form.BtnFechar->Left());
}

TEST(RotinasOperacoesDFe, LoteParaNaPrimeiraFalha) {
  TClientDataSet Selecao;
  Selecao.FieldDefs = {{.Name = "PK", .DataType = TFieldType::ftInteger}};
  Selecao.CreateDataSet();
  for (int Pk : {1, 2, 3}) {
    Selecao.Append();
    Selecao.FieldByName("PK").SetAsInteger(Pk);
    Selecao.Post();
  }
  std::vector<int> Tentadas;
  // Appending left the cursor on the last row; the batch is to begin at PK 1.
  Selecao.First();
  // The callback only reads the current row, moving between rows is the batch's work. PK 1 answers
  // true, PK 2 answers false and ends it, so PK 3 is never tried and the result is false.
  EXPECT_FALSE(ExecutaLoteDFe(Selecao, [&] {
    Tentadas.push_back(Selecao.FieldByName("PK").AsInteger());
    return Tentadas.back() != 2;
  }));
  EXPECT_EQ(Tentadas, (std::vector<int>{1, 2}));
  TClientDataSet Vazia;
  Vazia.FieldDefs = {{.Name = "PK", .DataType = TFieldType::ftInteger}};
  Vazia.CreateDataSet();
  // This callback would fail on its first call, so true means that an empty batch succeeds without
  // calling it.
  EXPECT_TRUE(ExecutaLoteDFe(Vazia, [] { return false; }));
}

TEST(RotinasOperacoesDFe, ValidaChaveNFeMostraOsMotivos) {
  TRoteiroInteracao Roteiro;
  const TDateTime Emissao = EncodeDate(2024, 3, 5);
  // The key is built from the values checked next. The CNPJ goes in as bare digits here and with
  // its punctuation below, and the two must still match.
  const std::string Chave = MontaChaveAcesso(35, "11222333000181", 1, Emissao, 123, 1, 60309294, 55);
  EXPECT_TRUE(ValidaChaveNFe(Chave, "SP", "11.222.333/0001-81", Emissao, 55, 1, 123));
  EXPECT_TRUE(Roteiro.Mostradas().empty());
  // Only the series differs, 2 against the 1 in the key. The message quotes the key's series
  // padded to three digits, 001, not the one passed in.
  EXPECT_FALSE(ValidaChaveNFe(Chave, "SP", "11.222.333/0001-81", Emissao, 55, 2, 123));
  ASSERT_EQ(Roteiro.Mostradas().size(), 1u);
  EXPECT_EQ(Roteiro.Mostradas()[0].Titulo, "Erro");
  EXPECT_EQ(Roteiro.Mostradas()[0].Texto, "Erro na Chave da NF-e.\r\rSérie difere da Chave da NF-e: 001");
}

TEST(RotinasOperacoesDFe, DescricaoAmbiente) {
  EXPECT_EQ(DescricaoAmbiente(taHomologacao), "Homologação");
  EXPECT_EQ(DescricaoAmbiente(taProducao), "Produção");
}
