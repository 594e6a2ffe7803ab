// The standalone services' register over a real database, driven through
// its controls: a service typed and saved with its total and proposed
// description, the total kept when only the description changes or the
// same quantity is typed again, and the pre-invoice that took a service
// over shown and opened.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Customer 5, services CONSULT (variant 61) and VISITA (62); service 1
// (code 1) billed by item 700 of pre-invoice 70 (code 12); service 2
// (code 2) not billed; service 3 of company 2.
const std::vector<std::string> ServicosAvulsosBase{
    "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'OUTRA')",
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (5, 1, 5, 'TOMADOR', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO)"
    " values (60, 1, 'CONSULT', 'CONSULTORIA', 'S', 10)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO)"
    " values (61, 60, 'CONSULT', 'CONSULTORIA TECNICA', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO)"
    " values (62, 60, 'VISITA', 'VISITA TECNICA', 'S')",
    "insert into PRENOTA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO) values (70, 1, 5, 12)",
    "insert into ITENSPRENOTA (PK, FK_PRENOTA, FK_GRADEPRODUTOS) values (700, 70, 61)",
    "insert into SERVICOSAVULSOS (PK, FK_EMPRESAS, FK_ENTIDADES, FK_GRADEPRODUTO, FK_ITENSPRENOTA, CODIGO,"
    " DATALANCAMENTO, DATAREFERENCIA, DESCRICAO, QUANTIDADE, VALORUNITARIO, VALORTOTAL)"
    " values (1, 1, 5, 61, 700, 1, '2026-03-02', '2026-03-01', 'CONSULTORIA DE MARCO', 2, 150, 300)",
    "insert into SERVICOSAVULSOS (PK, FK_EMPRESAS, FK_ENTIDADES, FK_GRADEPRODUTO, CODIGO,"
    " DATALANCAMENTO, DATAREFERENCIA, DESCRICAO, QUANTIDADE, VALORUNITARIO, VALORTOTAL)"
    " values (2, 1, 5, 62, 2, '2026-03-05', '2026-03-01', 'VISITA', 3, 33.333333, 100)",
    "insert into SERVICOSAVULSOS (PK, FK_EMPRESAS, FK_ENTIDADES, FK_GRADEPRODUTO, CODIGO,"
    " DATALANCAMENTO, DATAREFERENCIA, DESCRICAO, QUANTIDADE, VALORUNITARIO, VALORTOTAL)"
    " values (3, 2, 5, 62, 3, '2026-03-05', '2026-03-01', 'DA OUTRA', 1, 10, 10)",
    "alter sequence G_SERVICOSAVULSOS restart with 50"};

class ServicosAvulsos : public ::testing::Test {
protected:
  void SetUp() override { Sessao.Executa(ServicosAvulsosBase); }
  void Abre(int Chave) {
    Tela.reset(TelaDaClasse("TCadServicosAvulsos").Fabrica(nullptr));
    ASSERT_TRUE(Tela->Abre(Chave));
    Tela->Show();
  }
  void Clica(const std::string& Nome) {
    auto& B = ControleDoForm(*Tela, Nome);
    ASSERT_TRUE(B.Enabled()) << Nome;
    TDriverSemJanela::Clica(B);
  }
  std::string Campo(const char* Nome) { return Tela->DataSet().FieldByName(Nome).AsString(); }

  explicit ServicosAvulsos(TTransporte Transporte = TTransporte::Padrao) : Sessao("ADMINISTRADOR", Transporte) {}

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TTelaGenerica> Tela;
};

// 3 × 33,333333 = 99,999999: 100,00 at the total's two decimals; the
// description proposed from the service, the dates today, the company's.
TEST_F(ServicosAvulsos, DigitadoEGravado) {
  Abre(0);
  Clica("BtnInclue");
  DigitaNoForm(*Tela, "DBLCFK_Entidades", "5", "DBLCFK_GradeProduto");
  DigitaNoForm(*Tela, "DBLCFK_GradeProduto", "VISITA", "DBEDQuantidade");
  EXPECT_EQ(Campo("DESCRICAO"), "VISITA TECNICA");
  DigitaNoForm(*Tela, "DBEDQuantidade", "3", "DBEDValorUnitario");
  DigitaNoForm(*Tela, "DBEDValorUnitario", "33,333333", "DBEDDescricao");
  EXPECT_EQ(Tela->DataSet().FieldByName("VALORTOTAL").AsBCD(), TDecimal(10000, 2));
  Clica("BtnGrava");
  EXPECT_EQ(Sessao.Linhas("select FK_EMPRESAS, FK_ENTIDADES, FK_GRADEPRODUTO, DESCRICAO, QUANTIDADE, VALORUNITARIO,"
                          " VALORTOTAL, FK_ITENSPRENOTA, DATALANCAMENTO = current_date,"
                          " DATAREFERENCIA = current_date from SERVICOSAVULSOS where PK >= 50"),
            (TLinhas{{"1", "5", "62", "VISITA TECNICA", "3.000000", "33.333333", "100.00", "null", "True", "True"}}));
}

// Cases of the total and the description on a service being edited.
TEST_F(ServicosAvulsos, TotalEDescricao) {
  struct TCaso {
    const char* Caso;
    const char* Controle;
    const char* Texto;
    const char* Total;
    const char* Descricao;
  };
  const TCaso Casos[] = {
      {"only the description changed", "DBEDDescricao", "OUTRO TEXTO", "300.00", "OUTRO TEXTO"},
      {"the same quantity typed again", "DBEDQuantidade", "2", "300.00", "CONSULTORIA DE MARCO"},
      {"a negative quantity", "DBEDQuantidade", "-1", "-150.00", "CONSULTORIA DE MARCO"},
      {"the same service, a description there", "DBLCFK_GradeProduto", "CONSULT", "300.00", "CONSULTORIA DE MARCO"},
      {"another service", "DBLCFK_GradeProduto", "VISITA", "300.00", "VISITA TECNICA"},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Sessao.Executa({"update SERVICOSAVULSOS set VALORTOTAL = 300 where PK = 1"});
    Abre(1);
    Clica("BtnAltera");
    DigitaNoForm(*Tela, C.Controle, C.Texto, "DBEDValorUnitario");
    EXPECT_EQ(Tela->DataSet().FieldByName("VALORTOTAL").AsBCD().ParaTexto(), C.Total);
    EXPECT_EQ(Campo("DESCRICAO"), C.Descricao);
    Roteiro.Responde("Sim");
    Clica("BtnCancela");
  }
}

// The billed service shows its pre-invoice's code and opens it; an
// unbilled one opens the pre-invoice register with key 0; the other
// company's service is not listed.
TEST_F(ServicosAvulsos, PreNotaDoServico) {
  std::vector<int> Chaves;
  DefineAberturaRotinas([&Chaves](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& Valores) {
    if (Rotina == "AbreCadPreNota" && !Valores.empty()) Chaves.push_back(std::get<int>(Valores[0]));
    return 0;
  });
  Abre(1);
  EXPECT_EQ(Campo("CODIGOPRENOTA"), "12");
  Clica("BtnIrPreNota");
  Abre(2);
  EXPECT_EQ(Campo("CODIGOPRENOTA"), "");
  Clica("BtnIrPreNota");
  EXPECT_EQ(Chaves, (std::vector<int>{70, 0}));
  DefineAberturaRotinas(nullptr);
  Abre(3);
  EXPECT_NE(Campo("CODIGO"), "3");
}

// A service typed through the real server on 127.0.0.1 under sequential
// numbering: code 3, past the company's 1 and 2 (the other company's 3 is
// its own); saved with its total, then the billed one read with its joins.
class ServicosAvulsosTcp : public ServicosAvulsos {
protected:
  ServicosAvulsosTcp() : ServicosAvulsos(TTransporte::Tcp) {}
  void SetUp() override {
    ASSERT_TRUE(Sessao.PorTcp());
    ServicosAvulsos::SetUp();
    Sessao.Executa(
        {"insert into PARAMETRONUMERACAO (PK, FK_EMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL) values (1, 1, 143, 'S')"});
  }
};

TEST_F(ServicosAvulsosTcp, DigitadoEGravadoPeloServidor) {
  Abre(0);
  Clica("BtnInclue");
  DigitaNoForm(*Tela, "DBLCFK_Entidades", "5", "DBLCFK_GradeProduto");
  DigitaNoForm(*Tela, "DBLCFK_GradeProduto", "CONSULT", "DBEDQuantidade");
  DigitaNoForm(*Tela, "DBEDQuantidade", "1,5", "DBEDValorUnitario");
  DigitaNoForm(*Tela, "DBEDValorUnitario", "120,005", "DBEDDescricao");
  Clica("BtnGrava");
  // 1,5 × 120,005 = 180,0075: 180,01.
  EXPECT_EQ(Sessao.Linhas("select CODIGO, DESCRICAO, VALORTOTAL from SERVICOSAVULSOS where PK >= 50"),
            (TLinhas{{"3", "CONSULTORIA TECNICA", "180.01"}}));
  Abre(1);
  EXPECT_EQ(Campo("CODIGOPRENOTA"), "12");
  EXPECT_EQ(Campo("NOMECLIENTE"), "TOMADOR");
}

}  // namespace
