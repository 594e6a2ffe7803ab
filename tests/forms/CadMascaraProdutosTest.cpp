// The product code mask dialog over a real database, typed and clicked as a
// user does: the mask's text and code size from the levels, the 50-character
// limit, the locks once products exist, the save in one transaction, the
// product code's picture that follows the saved mask and, over the real
// server, a new product's code built from it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/produtos/CadProdutos.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

constexpr const char* MensagemTamanho =
    "Tamanho total do Código do Produto é maior que o tamanho permitido de 50 caracteres";

class CadMascaraProdutos : public ::testing::Test {
protected:
  explicit CadMascaraProdutos(TTransporte Transporte = TTransporte::Padrao) : Sessao("ADMINISTRADOR", Transporte) {}
  void TearDown() override { UsaGrade(false); }
  void UsaGrade(bool Usa) {
    Sessao.Executa(
        {std::string("update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, GRADEPRODUTO) values (1, 1, '") +
         (Usa ? "S" : "N") + "') matching (FK_EMPRESAS)"});
    RecarregaConfiguracaoLoja();
  }
  std::unique_ptr<TTelaGenerica> Abre() {
    std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TCadMascaraProdutos").Fabrica(nullptr));
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Show();
    return Tela;
  }
  static void Clica(TTelaGenerica& Tela, const std::string& Nome) {
    auto* C = Driver::Procura<TControl>(Tela, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    ASSERT_TRUE(C->Enabled()) << Nome;
    Driver::Clica(*C);
  }
  static TKvToolBarDetalhe& Barra(TTelaGenerica& Tela) { return *Tela.Detalhe("Niveis")->Barra; }
  // A new level of that size typed and saved; the entry the save continues
  // with, left untouched, is dropped.
  static void NovoNivel(TTelaGenerica& Tela, const std::string& Tamanho, bool AlfaNumerico) {
    if (!Barra(Tela).EditandoItem()) Clica(Tela, "BtnInclueNiveis");
    DigitaESai(Tela, "DBEDTamanhoNiveis", Tamanho, "DBEDDescricaoNiveis");
    if (AlfaNumerico) Clica(Tela, "DBCKAlfaNumericoNiveis");
    Clica(Tela, "BtnGravaNiveis");
  }
  static void DeixaNovo(TTelaGenerica& Tela) {
    if (Barra(Tela).EditandoItem()) Clica(Tela, "BtnCancelaNiveis");
  }
  static std::string Mascara(TTelaGenerica& Tela) {
    return Driver::Procura<TCustomEdit>(Tela, "EdMascaraDefinida")->Text();
  }
  static int TamanhoCodigo(TTelaGenerica& Tela) { return Tela.DataSet().FieldByName("TAMANHOCODIGO").AsInteger(); }
  // A mask of the company's group with levels of sizes 3 (numeric) and 4 (alphanumeric).
  void MascaraGravada(const char* Variavel = "N", int TamanhoGrade = 0) {
    Sessao.Executa(
        {"insert into MASCARAPRODUTO (PK, FK_GRUPOEMPRESAS, TAMANHOCODIGO, TAMANHOGRADE,"
         " TAMANHOVARIAVELULTIMONIVEL) values (901, 1, " +
             std::to_string(7 + TamanhoGrade) + ", " + std::to_string(TamanhoGrade) + ", '" + Variavel + "')",
         "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, DESCRICAO, TAMANHO, ALFANUMERICO,"
         " COMPOECODIGOBARRA) values (911, 901, 1, 'FAMILIA', 3, 'N', 'N')",
         "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, DESCRICAO, TAMANHO, ALFANUMERICO,"
         " COMPOECODIGOBARRA) values (912, 901, 2, 'ITEM', 4, 'S', 'N')"});
  }
  void ProdutoGravado() {
    Sessao.Executa(
        {"insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO) values (9901, 1, '001.0001',"
         " 'PRODUTO')"});
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// Levels typed into a new mask give its text and code size; with grids the
// grid part follows, its "." not counted; "&Confirma" saves the mask with
// its levels, keyed by the database, and the product code's picture then
// follows it.
TEST_F(CadMascaraProdutos, TextoETamanhoPelosNiveis) {
  const struct {
    bool Grade;
    const char *Texto, *Picture;
    int Tamanho;
  } Casos[] = {{false, "99.AAAA", "99.XXXX", 7}, {true, "99.AAAA.999", "99.XXXX", 10}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    Sessao.Executa({"delete from MASCARAPRODUTO"});
    UsaGrade(C.Grade);
    auto Tela = Abre();
    ASSERT_EQ(Tela->DataSet().FieldByName("QTDEPRODUTOS").AsInteger(), 0);
    EXPECT_EQ(Tela->ControleDoCampo("TAMANHOGRADE")->Enabled(), C.Grade);
    EXPECT_EQ(Tela->ControleDoCampo("TAMANHOVARIAVELULTIMONIVEL")->Enabled(), !C.Grade);
    EXPECT_FALSE(Tela->ControleDoCampo("TAMANHOCODIGO")->Enabled());
    NovoNivel(*Tela, "3", false);
    DeixaNovo(*Tela);
    NovoNivel(*Tela, "4", true);
    DeixaNovo(*Tela);
    EXPECT_EQ(Mascara(*Tela), C.Texto);
    EXPECT_EQ(TamanhoCodigo(*Tela), C.Tamanho);
    Clica(*Tela, "BtnConfirma");
    EXPECT_EQ(
        Sessao.Valor("select M.TAMANHOCODIGO || ':' || M.TAMANHOGRADE || ':' || list(N.CODIGO || '/' ||"
                     " N.TAMANHO || '/' || N.ALFANUMERICO || '/' || iif(N.PK > 0, 'K', '-'), ' ') from MASCARAPRODUTO M"
                     " join NIVELMASCARAPRODUTO N on N.FK_MASCARAPRODUTO = M.PK where M.FK_GRUPOEMPRESAS = 1"
                     " or M.FK_EMPRESAS = 1 group by M.TAMANHOCODIGO, M.TAMANHOGRADE"),
        std::to_string(C.Tamanho) + ":" + (C.Grade ? "3" : "0") + ":1/3/N/K 2/4/S/K");
    bool Variavel = true;
    std::string Picture;
    CarregaMascaraProduto(Variavel, Picture);
    EXPECT_EQ(Picture, C.Picture);
    EXPECT_FALSE(Variavel);
  }
}

// A third level after 3 and 4 may take the code up to 50 characters: 43
// without grids, 40 with a grid part of 3; a larger size is refused with
// the message and not saved.
TEST_F(CadMascaraProdutos, TerceiroNivelAteCinquentaCaracteres) {
  const struct {
    bool Grade;
    const char* Tamanho;
    bool Aceito;
  } Casos[] = {{false, "44", false}, {false, "43", true}, {true, "41", false}, {true, "40", true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Grade ? "grade " : "") + C.Tamanho);
    Sessao.Executa({"delete from MASCARAPRODUTO"});
    UsaGrade(C.Grade);
    MascaraGravada("N", C.Grade ? 3 : 0);
    auto Tela = Abre();
    ASSERT_EQ(Tela->DataSet().FieldByName("PK").AsInteger(), 901);
    Clica(*Tela, "BtnInclueNiveis");
    const size_t Antes = Roteiro.Textos().size();
    NovoNivel(*Tela, C.Tamanho, false);
    if (C.Aceito) {
      EXPECT_EQ(Roteiro.Textos().size(), Antes);
      DeixaNovo(*Tela);
      EXPECT_EQ(TamanhoCodigo(*Tela), 50);
    } else {
      ASSERT_GT(Roteiro.Textos().size(), Antes);
      EXPECT_EQ(Roteiro.Textos().back(), MensagemTamanho);
      EXPECT_TRUE(Barra(*Tela).EditandoItem());
      EXPECT_EQ(TamanhoCodigo(*Tela), C.Grade ? 10 : 7);
      EXPECT_EQ(Mascara(*Tela), C.Grade ? "99.AAAA.999" : "99.AAAA");
    }
  }
}

// With products of the company, "Inclue" and "Exclue" say so and change
// nothing; editing a level locks its description and size, unless the last
// level is variable; the bar-code box stays editable.
TEST_F(CadMascaraProdutos, ComProdutosNiveisTravados) {
  for (const char* Variavel : {"N", "S"}) {
    SCOPED_TRACE(Variavel);
    UsaGrade(false);
    Sessao.Executa({"delete from MASCARAPRODUTO", "delete from PRODUTOS where PK = 9901"});
    MascaraGravada(Variavel);
    ProdutoGravado();
    auto Tela = Abre();
    ASSERT_EQ(Tela->DataSet().FieldByName("PK").AsInteger(), 901);
    EXPECT_GT(Tela->DataSet().FieldByName("QTDEPRODUTOS").AsInteger(), 0);
    for (const char* Botao : {"BtnInclueNiveis", "BtnExclueNiveis"}) {
      SCOPED_TRACE(Botao);
      const size_t Antes = Roteiro.Textos().size();
      Clica(*Tela, Botao);
      ASSERT_EQ(Roteiro.Textos().size(), Antes + 1);
      EXPECT_EQ(Roteiro.Textos().back(), "Já existem produtos cadastrados");
      EXPECT_FALSE(Barra(*Tela).EditandoItem());
      EXPECT_EQ(Tela->Detalhe("Niveis")->DataSet.RecordCount(), 2);
    }
    Clica(*Tela, "BtnAlteraNiveis");
    const bool Livre = std::string(Variavel) == "S";
    EXPECT_EQ(Tela->Detalhe("Niveis")->Controles.at("DESCRICAO")->Enabled(), Livre);
    EXPECT_EQ(Tela->Detalhe("Niveis")->Controles.at("TAMANHO")->Enabled(), Livre);
    EXPECT_TRUE(Tela->Detalhe("Niveis")->Controles.at("COMPOECODIGOBARRA")->Enabled());
    EXPECT_TRUE(Tela->Detalhe("Niveis")->Controles.at("ALFANUMERICO")->Enabled());
    if (!Livre) {
      EXPECT_EQ(Tela->ActiveControl(), Tela->Detalhe("Niveis")->Controles.at("COMPOECODIGOBARRA"));
    }
    Clica(*Tela, "BtnCancela");
    EXPECT_EQ(Sessao.Valor("select count(*) from NIVELMASCARAPRODUTO where FK_MASCARAPRODUTO = 901"), "2");
  }
}

// Esc while a level is typed asks about it and, saved, keeps the dialog
// open; Esc then closes it without saving anything.
TEST_F(CadMascaraProdutos, EscPerguntaPeloNivelPendente) {
  Sessao.Executa({"delete from MASCARAPRODUTO"});
  UsaGrade(false);
  auto Tela = Abre();
  Clica(*Tela, "BtnInclueNiveis");
  DigitaESai(*Tela, "DBEDTamanhoNiveis", "5", "DBEDDescricaoNiveis");
  Clica(*Tela, "DBEDDescricaoNiveis");
  Roteiro.Responde("Sim");
  Driver::Pressiona(Teclas::VK_ESCAPE);
  ASSERT_FALSE(Roteiro.Textos().empty());
  EXPECT_EQ(Roteiro.Textos().back(), "As informações de Níveis não foram salvas. Deseja salvá-las ?");
  EXPECT_EQ(Tela->ModalResult(), 0);
  DeixaNovo(*Tela);
  EXPECT_EQ(Tela->Detalhe("Niveis")->DataSet.RecordCount(), 1);
  Driver::Pressiona(Teclas::VK_ESCAPE);
  EXPECT_EQ(Tela->ModalResult(), mrCancel);
  EXPECT_EQ(Sessao.Valor("select count(*) from MASCARAPRODUTO"), "0");
}

// The mask over the real server on 127.0.0.1 with TLS.
class CadMascaraProdutosPeloServidor : public CadMascaraProdutos {
protected:
  CadMascaraProdutosPeloServidor() : CadMascaraProdutos(TTransporte::Tcp) {}
};

// Levels of 3 and 4 digits (the first counting its ".") typed and confirmed
// through the server give "99.9999" of 7; a new product then typed with the family "01." gets the next
// code of that family, 01.0002 after 01.0001.
TEST_F(CadMascaraProdutosPeloServidor, MascaraGravadaDaOCodigoDoNovoProduto) {
  ASSERT_TRUE(Sessao.PorTcp());
  Sessao.Executa({"delete from MASCARAPRODUTO",
                  "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)"});
  UsaGrade(false);
  {
    auto Tela = Abre();
    NovoNivel(*Tela, "3", false);
    DeixaNovo(*Tela);
    NovoNivel(*Tela, "4", false);
    DeixaNovo(*Tela);
    EXPECT_EQ(Mascara(*Tela), "99.9999");
    EXPECT_EQ(TamanhoCodigo(*Tela), 7);
    Clica(*Tela, "BtnConfirma");
  }
  EXPECT_EQ(Sessao.Valor("select TAMANHOCODIGO from MASCARAPRODUTO where FK_GRUPOEMPRESAS = 1 or FK_EMPRESAS = 1"),
            "7");
  Sessao.Executa({"insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO) values (9901, 1, '01.',"
                  " 'FAMILIA')",
                  "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO) values (9902, 1, '01.0001',"
                  " 'PRIMEIRO')"});
  TCadProdutos Produto(nullptr);
  ASSERT_TRUE(Produto.Abre(0));
  Produto.Prepara(false);
  Produto.Show();
  Clica(Produto, "BtnInclue");
  TWinControl* Codigo = Produto.ControleDoCampo("CodigoProduto");
  EXPECT_EQ(dynamic_cast<TKvCustomEditChar&>(*Codigo).Picture(), "99.9999");
  Produto.FocusControl(Codigo);
  Driver::Digita("01.");
  Produto.FocusControl(Produto.ControleDoCampo("Descricao"));
  EXPECT_EQ(Produto.DataSet().FieldByName("CodigoProduto").AsString(), "01.0002");
  EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
}

}  // namespace
