// The registrations that classify products, driven through their record
// toolbar by component names over a real database.
#include <gtest/gtest.h>

#include <memory>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

class ClassificacaoProdutos : public ::testing::Test {
protected:
  std::unique_ptr<TTelaGenerica> Abre(const std::string& Classe, int Chave = 0) {
    auto Tela = std::make_unique<TTelaGenerica>(nullptr, TelaDaClasse(Classe));
    EXPECT_TRUE(Tela->Abre(Chave));
    Tela->Show();
    return Tela;
  }
  static void Clica(TTelaGenerica& Tela, const std::string& Botao) {
    auto* B = Driver::Procura<TCustomButton>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    ASSERT_TRUE(B->Enabled()) << Botao;
    B->Click();
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// A brand's code is refused when any brand holds it, whichever company
// made it; a new brand takes its key from the brands' generator.
TEST_F(ClassificacaoProdutos, CodigoDaMarcaUnicoEmTodasAsEmpresas) {
  Sessao.Executa({"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'Outra')",
                  "insert into MARCAS (PK, CODIGO, DESCRICAO, SIGLA) values (900, 5, 'EXISTENTE', 'EXI')",
                  "alter sequence G_MARCAS restart with 40"});
  auto Tela = Abre("TCadMarcas");
  EXPECT_EQ(Tela->DataSet().FieldByName("CODIGO").AsString(), "5");
  for (const char* Codigo : {"5", "6"}) {
    SCOPED_TRACE(Codigo);
    if (Tela->Barra().Modo() != 1) Clica(*Tela, "BtnInclue");
    Tela->DataSet().FieldByName("CODIGO").SetAsString(Codigo);
    Tela->DataSet().FieldByName("DESCRICAO").SetAsString("NOVA");
    Tela->DataSet().FieldByName("SIGLA").SetAsString("NV");
    Clica(*Tela, "BtnGrava");
  }
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Código já existe"});
  EXPECT_EQ(Sessao.Valor("select list(PK || ':' || CODIGO || ':' || SIGLA, ' ')"
                         " from (select * from MARCAS order by PK)"),
            "41:6:NV 900:5:EXI");
}

// A measure needs its description and instrument; a new one is keyed by the
// measures' generator.
TEST_F(ClassificacaoProdutos, MedidaComInstrumentoEChaveDoGerador) {
  Sessao.Executa({"alter sequence G_MEDIDAS restart with 70"});
  auto Tela = Abre("TCadMedidas");
  Clica(*Tela, "BtnInclue");
  Tela->DataSet().FieldByName("CODIGO").SetAsString("3");
  Tela->DataSet().FieldByName("DESCRICAO").SetAsString("DIÂMETRO");
  Tela->DataSet().FieldByName("MEDIDOEM").SetAsString("MM");
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Sessao.Valor("select count(*) from MEDIDAS"), "0");
  ASSERT_EQ(Roteiro.Textos().size(), 1u);
  Tela->DataSet().FieldByName("INSTRUMENTOMEDICAO").SetAsString("PAQUÍMETRO");
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Sessao.Valor("select PK || ':' || CODIGO || ':' || MEDIDOEM || ':' || INSTRUMENTOMEDICAO from MEDIDAS"),
            "71:3:MM:PAQUÍMETRO");
}

}  // namespace
