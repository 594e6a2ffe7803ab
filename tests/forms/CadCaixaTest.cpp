// The cash desk register over the server, typed and clicked: a new desk's
// defaults, the activation code's length, the code unique within the
// company, and the activation code kept encrypted.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Desk 1 (code 1) of company 1 and desk 2 (code 7) of company 2.
class CadCaixa : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
                    "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (1, 1, 1, 'FRENTE')",
                    "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (2, 2, 7, 'OUTRA')",
                    "alter sequence G_CAIXA restart with 100"});
    Abre(0);
  }
  void Abre(int Pk) {
    Tela = std::make_unique<TTelaGenerica>(nullptr, TelaDaClasse("TCadCaixa"));
    ASSERT_TRUE(Tela->Abre(Pk));
    Tela->Show();
  }
  void Clica(const std::string& Nome) {
    auto* B = TDriverSemJanela::Procura<TCustomButton>(*Tela, Nome);
    ASSERT_NE(B, nullptr) << Nome;
    TDriverSemJanela::Clica(*B);
  }
  // A new desk typed (the code over the one numbered) and saved; the messages shown.
  std::vector<std::string> Inclui(const std::string& Codigo, const std::string& Ativacao) {
    Clica("BtnInclue");
    const size_t Antes = Roteiro.Textos().size();
    DigitaESai(*Tela, "DBEDCodigo", Codigo, "DBEDDescricao");
    TDriverSemJanela::Digita("BALCAO");
    if (!Ativacao.empty()) DigitaESai(*Tela, "DBEDCodigoAtivacaoSAT", Ativacao, "DBEDVersaoLayoutSAT");
    Clica("BtnGrava");
    const auto T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TTelaGenerica> Tela;
};

TEST_F(CadCaixa, NovoCaixaComOsPadroes) {
  EXPECT_TRUE(Inclui("3", "").empty());
  EXPECT_EQ(Sessao.Valor("select FK_EMPRESAS || ' ' || NUMEROCAIXASAT || ' ' || VERSAOLAYOUTSAT || ' ' || DESCRICAO"
                         " from CAIXA where CODIGO = 3"),
            "1 1 0.08 BALCAO");
}

TEST_F(CadCaixa, CodigoDeAtivacaoDeOitoOuMais) {
  const struct {
    const char* Codigo;
    const char* Ativacao;
  } Aceitos[] = {{"3", "12345678"}, {"5", ""}};
  for (const auto& C : Aceitos) {
    SCOPED_TRACE(C.Ativacao);
    const auto Mensagens = Inclui(C.Codigo, C.Ativacao);
    EXPECT_TRUE(Mensagens.empty()) << Mensagens.front();
    EXPECT_EQ(Sessao.Valor(std::string("select count(*) from CAIXA where CODIGO = ") + C.Codigo), "1");
  }
  // Seven characters: Enter keeps the focus on the code, and the save refuses it.
  Clica("BtnInclue");
  DigitaESai(*Tela, "DBEDCodigo", "4", "DBEDDescricao");
  TDriverSemJanela::Digita("BALCAO");
  auto* Edit = dynamic_cast<TCustomEdit*>(Tela->ControleDoCampo("CodigoAtivacaoSAT"));
  Tela->FocusControl(Edit);
  TDriverSemJanela::Digita("1234567");
  const size_t Antes = Roteiro.Textos().size();
  TDriverSemJanela::Pressiona(Teclas::VK_RETURN);
  ASSERT_EQ(Roteiro.Textos().size(), Antes + 1);
  EXPECT_EQ(Roteiro.Textos().back(), "O Código de Ativação do SAT deve possuir mais de 8 digitos.");
  EXPECT_EQ(Tela->ActiveControl(), Edit);
  // The click leaves the edit and saves: both refuse it.
  Clica("BtnGrava");
  ASSERT_GT(Roteiro.Textos().size(), Antes + 1);
  EXPECT_EQ(Roteiro.Textos().back(), "O Código de Ativação do SAT deve possuir mais de 8 digitos.");
  EXPECT_EQ(Sessao.Valor("select count(*) from CAIXA where CODIGO = 4"), "0");
  const size_t Recusas = Roteiro.Textos().size();
  Tela->FocusControl(Edit);
  Edit->SelectAll();
  TDriverSemJanela::Digita("12345678");
  TDriverSemJanela::Pressiona(Teclas::VK_RETURN);
  EXPECT_EQ(Roteiro.Textos().size(), Recusas);
  EXPECT_NE(Tela->ActiveControl(), Edit);
  Clica("BtnGrava");
  EXPECT_EQ(Sessao.Valor("select count(*) from CAIXA where CODIGO = 4"), "1");
  EXPECT_EQ(Roteiro.Textos().size(), Recusas);
}

TEST_F(CadCaixa, CodigoUnicoNaEmpresa) {
  const auto Repetido = Inclui("1", "");
  ASSERT_FALSE(Repetido.empty());
  EXPECT_EQ(Repetido.front(), "Código já existe");
  Roteiro.Responde("Sim");
  Clica("BtnCancela");
  EXPECT_EQ(Sessao.Valor("select count(*) from CAIXA where CODIGO = 1"), "1");
  // Company 2's code is free in company 1.
  EXPECT_TRUE(Inclui("7", "").empty());
  EXPECT_EQ(Sessao.Valor("select list(FK_EMPRESAS) from (select FK_EMPRESAS from CAIXA where CODIGO = 7"
                         " order by FK_EMPRESAS)"),
            "1,2");
}

// The code typed is stored encrypted, shown as the mask, and kept when the
// desk is saved again.
TEST_F(CadCaixa, CodigoDeAtivacaoGuardadoCifrado) {
  ASSERT_TRUE(Inclui("3", "ATIVA12345").empty());
  const std::string Guardado = Sessao.Valor("select CODIGOATIVACAOSAT from CAIXA where CODIGO = 3");
  EXPECT_EQ(Guardado.find("ATIVA12345"), std::string::npos) << Guardado;
  EXPECT_FALSE(Guardado.empty());
  Abre(std::stoi(Sessao.Valor("select PK from CAIXA where CODIGO = 3")));
  EXPECT_EQ(Tela->DataSet().FieldByName("CodigoAtivacaoSAT").AsString(), "********");
  Clica("BtnAltera");
  DigitaESai(*Tela, "DBEDDescricao", "BALCAO 2", "DBEDVersaoLayoutSAT");
  Clica("BtnGrava");
  EXPECT_EQ(Sessao.Valor("select DESCRICAO from CAIXA where CODIGO = 3"), "BALCAO 2");
  EXPECT_EQ(Sessao.Valor("select CODIGOATIVACAOSAT from CAIXA where CODIGO = 3"), Guardado);
}

}  // namespace
