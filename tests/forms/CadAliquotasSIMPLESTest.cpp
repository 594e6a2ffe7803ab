// The Simples rates registration over a real database, typed as a user
// does: the rows of the session's company only, a new row in the company,
// one date per company.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "forms/comum/TelaGenerica.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

class CadAliquotasSimples : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
                    "insert into ALIQUOTASSIMPLES (PK, FK_EMPRESAS, DATA, ALIQUOTAICMS) values (901, 2, '2024-05-01', 1.25)"});
  }
  static void Clica(TTelaGenerica& Tela, const std::string& Botao) {
    auto* B = Driver::Procura<TControl>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    ASSERT_TRUE(B->Enabled()) << Botao;
    Driver::Clica(*B);
  }
  std::unique_ptr<TTelaGenerica> Abre() {
    auto Tela = std::make_unique<TTelaGenerica>(nullptr, TelaDaClasse("TCadAliquotasSIMPLES"));
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Show();
    return Tela;
  }
  // A new row whose date is typed and left for the ICMS rate; the messages shown.
  std::vector<std::string> NovaData(TTelaGenerica& Tela, const std::string& Data) {
    const size_t Antes = Roteiro.Textos().size();
    Clica(Tela, "BtnInclue");
    auto* Edit = dynamic_cast<TCustomEdit*>(Tela.FindComponent("DbEDData"));
    Tela.FocusControl(Edit);
    Edit->SelectAll();
    Driver::Digita(Data);
    Tela.FocusControl(Tela.ControleDoCampo("AliquotaICMS"));
    const auto T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// The other company's date is free in this one; the second row of a date in
// the company is refused at the field, the focus kept there.
TEST_F(CadAliquotasSimples, UmaDataPorEmpresa) {
  auto Tela = Abre();
  EXPECT_TRUE(Tela->DataSet().IsEmpty()) << "the other company's row is not shown";
  EXPECT_EQ(NovaData(*Tela, "01/05/24"), std::vector<std::string>{});
  Driver::Digita("2,5");
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Sessao.Linhas("select FK_EMPRESAS, DATA, ALIQUOTAICMS from ALIQUOTASSIMPLES order by FK_EMPRESAS"),
            (TLinhas{{"1", "01/05/2024", "2.50"}, {"2", "01/05/2024", "1.25"}}));
  Tela.reset();
  Tela = Abre();
  EXPECT_EQ(Tela->DataSet().RecordCount(), 1);
  EXPECT_EQ(NovaData(*Tela, "01/05/24"), std::vector<std::string>{"Data já cadastrada"});
  EXPECT_EQ(Tela->ActiveControl(), Tela->FindComponent("DbEDData"));
}

}  // namespace
