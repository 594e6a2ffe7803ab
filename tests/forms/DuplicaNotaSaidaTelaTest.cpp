// The copy of an outgoing invoice headless over a test server: the dialog's
// number edit by the destination series, a confirmation that answers a key
// closing it, the database's refusal shown with the dialog open, cancel
// answering 0; and the invoice form's "Duplica Nota" moving to the copy.
#include "forms/faturamento/SelDuplicaNFSaida.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverDuplicaNF = TDriverSemJanela;

void EscolheSerieDuplicaNF(TKvDbLookupComboBox& Caixa, const std::string& Codigo) {
  DriverDuplicaNF::Clica(*Caixa.Edit());
  DriverDuplicaNF::Pressiona(Teclas::VK_END);
  for (int I = 0; I < 10; ++I) DriverDuplicaNF::Pressiona(Teclas::VK_BACK);
  DriverDuplicaNF::Digita(Codigo);
  DriverDuplicaNF::Pressiona(Teclas::VK_TAB);
}

// Company 1; customer 10; series 30 (code 1, sequential, last number 10),
// 31 (code 2, not sequential) and 32 (code 3, of company 2); invoice 1
// (number 10 of series 30) and invoice 2 (number 77 of series 31).
class DuplicaNotaSaidaTela : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA) values (1) matching (FK_EMPRESA)",
        "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'FILIAL', 'FILIAL', 1)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, ATIVO, SEQUENCIAL,"
        " ULTIMONUMERO) values (30, 1, 'SERIE 1', 1, 1, 'S', 'S', 10)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, ATIVO, SEQUENCIAL)"
        " values (31, 2, 'SERIE 2', 1, 1, 'S', 'N')",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, ATIVO, SEQUENCIAL)"
        " values (32, 3, 'OUTRA', 2, 1, 'S', 'N')",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, FK_ENTIDADES, NOMECLIENTE,"
        " DATAEMISSAO, STATUSNOTA) values (1, 1, 30, 10, 10, 'CLIENTE', current_date, 'T')",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, FK_ENTIDADES, NOMECLIENTE,"
        " DATAEMISSAO, STATUSNOTA) values (2, 1, 31, 77, 10, 'CLIENTE', current_date, 'N')",
        "alter sequence G_NOTAFISCALSAIDA restart with 100",
    });
    RecarregaConfiguracaoLoja();
    GravaIniCliente("Client", "TabelaPreco", "0");
    GravaIniCliente("Client", "SerieNota", "30");
  }
  void TearDown() override {
    RotinasNotaSaida() = {};
    DefineAberturaRotinas({});
  }
  int Notas() { return std::stoi(Sessao.Valor("select count(*) from NOTAFISCALSAIDA")); }

  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

// Opened on invoice 1 of series 30: the destination is series 30 and the
// number disabled; the destination and number typed, "&Confirma" answers
// the copy with its number, or shows the refusal and keeps the dialog open;
// "C&ancela" then answers 0.
TEST_F(DuplicaNotaSaidaTela, DestinoENumero) {
  const struct {
    const char* Caso;
    const char* Serie;
    bool NumeroHabilitado;
    const char* Numero;
    const char* Resultado;  // the copy's series and number; "" when none is made
    const char* Mensagem;
  } Casos[] = {
      {"propria serie sequencial", "1", false, "", "30 11", ""},
      {"serie nao sequencial", "2", true, "5000", "31 5000", ""},
      {"numero que a serie ja tem", "2", true, "77", "", "A série já tem a nota 77."},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    const int Antes = Notas();
    const size_t Mensagens = Roteiro.Textos().size();
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      auto& D = dynamic_cast<TSelDuplicaNFSaida&>(F);
      EXPECT_EQ(D.DbLCBSerieOriginal->LeText(), "1");
      EXPECT_EQ(D.DbLCBNotaOriginal->LeText(), "10");
      EXPECT_EQ(D.ECNotaOriginal->Text(), "CLIENTE");
      EXPECT_EQ(D.DBLCBSerieDestino->LeText(), "1");
      EXPECT_FALSE(D.ENNumeroNota->Enabled());
      EscolheSerieDuplicaNF(*D.DBLCBSerieDestino, C.Serie);
      EXPECT_EQ(D.ENNumeroNota->Enabled(), C.NumeroHabilitado);
      if (*C.Numero) {
        DriverDuplicaNF::Clica(*D.ENNumeroNota);
        DriverDuplicaNF::Digita(C.Numero);
        DriverDuplicaNF::Pressiona(Teclas::VK_TAB);
      }
      DriverDuplicaNF::Clica(*D.BtnConfirma);
      EXPECT_EQ(D.ModalResult() == mrOk, *C.Resultado != 0);
      if (D.ModalResult() == mrNone) DriverDuplicaNF::Clica(*D.BtnCancela);
    });
    const int Copia = AbreSelDuplicaNFSaida(nullptr, 30, 1);
    EXPECT_TRUE(Abriu);
    const std::vector<std::string> Textos = Roteiro.Textos();
    const std::vector<std::string> Novas(Textos.begin() + static_cast<long>(Mensagens), Textos.end());
    if (*C.Mensagem) {
      ASSERT_EQ(Novas.size(), 1u);
      EXPECT_NE(Novas[0].find(C.Mensagem), std::string::npos) << Novas[0];
    } else {
      EXPECT_TRUE(Novas.empty()) << (Novas.empty() ? std::string() : Novas[0]);
    }
    if (!*C.Resultado) {
      EXPECT_EQ(Copia, 0);
      EXPECT_EQ(Notas(), Antes);
      continue;
    }
    EXPECT_EQ(Notas(), Antes + 1);
    EXPECT_EQ(Sessao.Valor("select FK_SERIENOTA || ' ' || CODIGONOTA from NOTAFISCALSAIDA where PK = " +
                           std::to_string(Copia)),
              C.Resultado);
  }
}

// Another original series chosen refreshes the invoice shown: invoice 1's
// number means no invoice of series 31, whose invoice 77 is then typed.
TEST_F(DuplicaNotaSaidaTela, OutraSerieOriginalAtualizaANota) {
  TSelDuplicaNFSaida Form(nullptr, 30, 1);
  Form.Show();
  EXPECT_EQ(Form.ECNotaOriginal->Text(), "CLIENTE");
  EscolheSerieDuplicaNF(*Form.DbLCBSerieOriginal, "2");
  EXPECT_EQ(Form.ECNotaOriginal->Text(), "");
  EscolheSerieDuplicaNF(*Form.DbLCBNotaOriginal, "77");
  EXPECT_EQ(Form.ECNotaOriginal->Text(), "CLIENTE");
  Form.Close();
}

// The form's "Duplica Nota" opens the dialog on the invoice's series and
// key: an answer of 0 leaves the form on invoice 1, a key moves it there.
TEST_F(DuplicaNotaSaidaTela, MenuDaNotaVaiParaACopia) {
  std::vector<std::string> Abertas;
  int Resposta = 0;
  DefineAberturaRotinas([&](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& V) {
    std::string Linha = Rotina;
    for (const TValorRotina& Valor : V) Linha += " " + std::to_string(std::get<int>(Valor));
    Abertas.push_back(Linha);
    return Resposta;
  });
  bool Abriu = false;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Abriu = true;
    auto& Tela = dynamic_cast<TCadNotaFiscalSaida&>(F);
    DriverDuplicaNF::Clica(*DriverDuplicaNF::Procura<TControl>(Tela, "BtnGeraNota"));
    EXPECT_TRUE(DriverDuplicaNF::EscolheMenu(Tela, "imDuplicaNota"));
    EXPECT_EQ(Tela.DataSet().FieldByName("PK").AsInteger(), 1);
    Resposta = 2;
    DriverDuplicaNF::Clica(*DriverDuplicaNF::Procura<TControl>(Tela, "BtnGeraNota"));
    EXPECT_TRUE(DriverDuplicaNF::EscolheMenu(Tela, "imDuplicaNota"));
    EXPECT_EQ(Tela.DataSet().FieldByName("PK").AsInteger(), 2);
    F.Close();
  });
  AbreCadNotaFiscalSaida(nullptr, 1, 0, "");
  EXPECT_TRUE(Abriu);
  EXPECT_EQ(Abertas, (std::vector<std::string>{"AbreSelDuplicaNFSaida 30 1", "AbreSelDuplicaNFSaida 30 1"}));
}
