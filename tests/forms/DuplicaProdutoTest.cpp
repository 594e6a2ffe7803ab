// The duplicate-product dialog over the product module: the new code checked
// when it is left (completed with the next free code of a level, an existing
// code or a missing previous level refused with the focus kept), the levels
// dialog beside it, the descriptions following the source product, and the
// copy made on the server answering the new key.
#include "forms/produtos/DuplicaProduto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

constexpr const char* Mascara = "XX.999.9999";

// Company 1 with the mask XX.999.9999, its levels 01., 01.002. and 01.005.,
// the products 01.002.0001 and 01.002.0003, and the products 1 "Parafuso"
// and 2 "Arame" to copy; the generators past the keys written here.
class DuplicaProduto : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1)",
        "insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1)",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA)"
        " values (1, 1, '0001', 'Parafuso', 'Parafuso')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA)"
        " values (2, 1, '0002', 'Arame', 'Arame')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (11, 1, '0001', 'Parafuso')",
        "alter sequence G_PRODUTOS restart with 200",
        "alter sequence G_GRADEPRODUTO restart with 200",
        "insert into MASCARAPRODUTO (PK, FK_EMPRESAS, TAMANHOVARIAVELULTIMONIVEL) values (1, 1, 'N')",
        "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (1, 1, 1, 3, 'S')",
        "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (2, 1, 2, 4, 'N')",
        "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (3, 1, 3, 4, 'N')",
    });
    int Chave = 100;
    for (const char* Codigo : {"01.", "01.002.", "01.002.0001", "01.002.0003", "01.005."})
      Sessao.Executa({"insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO) values (" +
                      std::to_string(++Chave) + ", 1, '" + Codigo + "', 'Nível " + Codigo + "')"});
  }
  // The dialog shown on product 1, the focus on the new code.
  void Mostra() {
    Dialogo = std::make_unique<TDuplicaProduto>(nullptr, Mascara, false);
    Dialogo->DefineProduto(1);
    Dialogo->Show();
    Dialogo->FocusControl(Dialogo->ECNovoCodigo);
  }
  // The code typed and left for the description; whether the focus left it.
  bool Digita(const std::string& Codigo) {
    Dialogo->FocusControl(Dialogo->ECNovoCodigo);
    Dialogo->ECNovoCodigo->SetText(Codigo);
    Dialogo->FocusControl(Dialogo->ECNovaDescricao);
    return Dialogo->ActiveControl() != Dialogo->ECNovoCodigo;
  }

  // The wait window of the next copy runs it.
  void Aguarda() {
    Janelas.QuandoAbrir([](TCustomForm& Form) { TDriverSemJanela::Procura<TTimer>(Form, "Timer")->Dispara(); });
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TDuplicaProduto> Dialogo;
};

}  // namespace

TEST_F(DuplicaProduto, CodigoConferidoAoSair) {
  Mostra();
  EXPECT_EQ(Dialogo->ECNovoCodigo->Picture(), Mascara);
  const struct {
    const char* Digitado;
    const char* Final;
    const char* Mensagem;  // empty: accepted
  } Casos[] = {
      // A level receives the next free code under it, then is checked.
      {"01.002.", "01.002.0004", ""},
      // As long as the mask: never replaced, even when it exists.
      {"01.002.0001", "01.002.0001", "Código já existe"},
      {"02.001.0001", "02.001.0001", "Erro na configuração da Familia do Produto. Nível anterior não cadastrado."},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Digitado);
    const size_t Antes = Roteiro.Textos().size();
    EXPECT_EQ(Digita(C.Digitado), *C.Mensagem == '\0');
    EXPECT_EQ(Dialogo->ECNovoCodigo->Text(), C.Final);
    if (*C.Mensagem) {
      ASSERT_EQ(Roteiro.Textos().size(), Antes + 1);
      EXPECT_EQ(Roteiro.Textos().back(), C.Mensagem);
    } else {
      EXPECT_EQ(Roteiro.Textos().size(), Antes);
    }
  }
}

TEST_F(DuplicaProduto, ListaDeNiveisCanceladaEsvaziaOCodigo) {
  Mostra();
  // The list's button sits right after the code, as tall as it.
  const TControl& Botao = *Dialogo->BtnListaNiveis;
  const TControl& Codigo = *Dialogo->ECNovoCodigo;
  EXPECT_EQ(Botao.Left(), Codigo.Left() + Codigo.Width() + 2);
  EXPECT_EQ(Botao.Top(), Codigo.Top());
  EXPECT_EQ(Botao.Height(), Codigo.Height());
  Dialogo->ECNovoCodigo->SetText("01.002.0001");
  Janelas.QuandoAbrir([](TCustomForm& F) { F.Close(); });
  uint16_t Tecla = Teclas::VK_DOWN;
  Dialogo->ECNovoCodigo->OnKeyDown(Dialogo->ECNovoCodigo, Tecla, ssCtrl);
  EXPECT_EQ(Tecla, 0);
  ASSERT_EQ(Janelas.Mostrados().size(), 1u);
  EXPECT_EQ(Utf8::Apara(Dialogo->ECNovoCodigo->LeAsTextSemLiterais()), "");
  EXPECT_EQ(Dialogo->ActiveControl(), Dialogo->ECNovoCodigo);
}

TEST_F(DuplicaProduto, DescricaoSegueOProdutoDeOrigem) {
  Mostra();
  EXPECT_EQ(Dialogo->ActiveControl(), Dialogo->ECNovoCodigo);
  EXPECT_EQ(Dialogo->ECProduto->Text(), "Parafuso");
  EXPECT_EQ(Dialogo->ECNovaDescricao->Text(), "Parafuso");
  Dialogo->ECNovaDescricao->SetText("Parafuso longo");
  // Left with the same product: the typed description stays.
  Dialogo->FocusControl(Dialogo->DBLCBProduto);
  Dialogo->FocusControl(Dialogo->ECNovaDescricao);
  EXPECT_EQ(Dialogo->ECNovaDescricao->Text(), "Parafuso longo");
  // Another product replaces it.
  Dialogo->FocusControl(Dialogo->DBLCBProduto);
  Dialogo->DBLCBProduto->AtribuiValorChave(TValor::Inteiro32(2));
  EXPECT_EQ(Dialogo->ECProduto->Text(), "Arame");
  EXPECT_EQ(Dialogo->ECNovaDescricao->Text(), "Parafuso longo");
  Dialogo->FocusControl(Dialogo->ECNovaDescricao);
  EXPECT_EQ(Dialogo->ECNovaDescricao->Text(), "Arame");
}

TEST_F(DuplicaProduto, CopiaNoServidorRespondeANovaChave) {
  // A code already used, typed and not left: the server refuses it, the dialog stays open.
  int Resposta = -1;
  bool Aberto = false;
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& F = dynamic_cast<TDuplicaProduto&>(Form);
    F.ECNovoCodigo->SetText("01.002.0001");
    Aguarda();
    F.BtnConfirma->Click();
    Aberto = F.ModalResult() == mrNone;
    F.BtnCancela->Click();
  });
  Resposta = AbreDuplicaProduto(nullptr, 1, Mascara, false);
  EXPECT_TRUE(Aberto) << Sessao.Valor("select count(*) from PRODUTOS");
  EXPECT_EQ(Resposta, 0);
  ASSERT_FALSE(Roteiro.Textos().empty());
  EXPECT_NE(Roteiro.Textos().back().find("Código já existe"), std::string::npos) << (Roteiro.Textos().empty() ? "" : Roteiro.Textos().back());
  EXPECT_EQ(Sessao.Valor("select count(*) from PRODUTOS where DESCRICAO = 'Parafuso'"), "1");

  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& F = dynamic_cast<TDuplicaProduto&>(Form);
    F.FocusControl(F.ECNovoCodigo);
    F.ECNovoCodigo->SetText("01.002.");
    F.FocusControl(F.ECNovaDescricao);
    F.ECNovaDescricao->SetText("  Parafuso longo  ");
    Aguarda();
    F.BtnConfirma->Click();
  });
  Resposta = AbreDuplicaProduto(nullptr, 1, Mascara, false);
  ASSERT_GT(Resposta, 0) << (Roteiro.Textos().empty() ? "" : Roteiro.Textos().back());
  const std::vector<std::string>& Aguarde = Janelas.Mostrados().back().Textos;
  EXPECT_NE(std::find(Aguarde.begin(), Aguarde.end(), "Duplicando Produto."), Aguarde.end());
  EXPECT_EQ(Sessao.Linhas("select trim(CODIGOPRODUTO), DESCRICAO from PRODUTOS where PK = " + std::to_string(Resposta)),
            (TLinhas{{"01.002.0004", "Parafuso longo"}}));
}
