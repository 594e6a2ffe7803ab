// The standard messages' screen over the server: the kind's rule, the
// templates of the memo's menu and the code and reference checks in the
// company group.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "regras/produtos/ModelosMensagem.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Group 1's messages 1 (kind 3, reference NCM1) and 2 (kind 1, editable);
// group 2's message of code 5.
class CadMensagemPadrao : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (2, 2, 'Outro grupo')",
        "insert into MENSAGEMPADRAO (PK, FK_GRUPOEMPRESAS, FK_TIPOMENSAGEM, CODIGOMENSAGEM, DESCRICAOREDUZIDA,"
        " DESCRICAO, REFERENCIA, PERMITEEDITAR) values (1, 1, 3, 1, 'FISCAL', 'Texto fiscal', 'NCM1', 'N')",
        "insert into MENSAGEMPADRAO (PK, FK_GRUPOEMPRESAS, FK_TIPOMENSAGEM, CODIGOMENSAGEM, DESCRICAOREDUZIDA,"
        " DESCRICAO, PERMITEEDITAR) values (2, 1, 1, 2, 'PRODUTO', 'Texto do produto', 'S')",
        "insert into MENSAGEMPADRAO (PK, FK_GRUPOEMPRESAS, FK_TIPOMENSAGEM, CODIGOMENSAGEM, DESCRICAOREDUZIDA,"
        " DESCRICAO, PERMITEEDITAR) values (3, 2, 1, 5, 'OUTRO GRUPO', 'Texto', 'N')",
        "alter sequence G_MENSAGEMPADRAO restart with 100",
    });
    Abre(0);
  }
  // The screen opened on that message (0: none).
  void Abre(int Pk) {
    Tela.reset(TelaDaClasse("TCadMensagemPadrao").Fabrica(nullptr));
    ASSERT_TRUE(Tela->Abre(Pk));
    Tela->Show();
  }
  void Clica(const std::string& Nome) {
    auto* B = TDriverSemJanela::Procura<TCustomButton>(*Tela, Nome);
    ASSERT_NE(B, nullptr) << Nome;
    B->Click();
  }
  void Escolhe(const std::string& Item) {
    auto* M = TDriverSemJanela::Procura<TMenuItem>(*Tela, Item);
    ASSERT_NE(M, nullptr) << Item;
    M->Click();
  }
  bool Habilitado(const std::string& Campo) { return Tela->ControleDoCampo(Campo)->Enabled(); }
  TField& Campo(const std::string& Nome) { return Tela->DataSet().FieldByName(Nome); }
  // A new message of that code and kind, typed and saved; the messages shown.
  size_t Inclui(int Codigo, int Tipo, const std::string& Referencia) {
    Clica("BtnInclue");
    Campo("CodigoMensagem").SetAsInteger(Codigo);
    Campo("DescricaoReduzida").SetAsString("NOVA");
    Campo("Descricao").SetAsString("Texto novo");
    Campo("FK_TipoMensagem").SetAsInteger(Tipo);
    if (!Referencia.empty()) Campo("Referencia").SetAsString(Referencia);
    const size_t Antes = Roteiro.Textos().size();
    Clica("BtnGrava");
    return Roteiro.Textos().size() - Antes;
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TTelaGenerica> Tela;
};

TEST_F(CadMensagemPadrao, OTipoLimpaOQueNaoPermite) {
  const struct {
    int Pk, Tipo;
    const char* Referencia;
    bool ReferenciaHabilitada, EditarHabilitado;
    const char* Gravado;  // kind, reference, editable
  } Casos[] = {
      {1, 1, "", false, true, "1 null N"},
      {2, 3, "NCM2", true, false, "3 NCM2 N"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Pk);
    Abre(C.Pk);
    ASSERT_EQ(Campo("Pk").AsInteger(), C.Pk);
    Clica("BtnAltera");
    Campo("FK_TipoMensagem").SetAsInteger(C.Tipo);
    EXPECT_EQ(Habilitado("Referencia"), C.ReferenciaHabilitada);
    EXPECT_EQ(Habilitado("PermiteEditar"), C.EditarHabilitado);
    if (*C.Referencia) Campo("Referencia").SetAsString(C.Referencia);
    Clica("BtnGrava");
    EXPECT_EQ(Sessao.Valor("select FK_TIPOMENSAGEM || ' ' || coalesce(REFERENCIA, 'null') || ' ' || PERMITEEDITAR"
                           " from MENSAGEMPADRAO where PK = " + std::to_string(C.Pk)),
              C.Gravado);
  }
}

TEST_F(CadMensagemPadrao, DoisModelosSeguidosSomamOsTextos) {
  Clica("BtnInclue");
  EXPECT_EQ(Campo("FK_TipoMensagem").AsInteger(), 1);
  EXPECT_TRUE(Habilitado("PermiteEditar"));
  Campo("CodigoMensagem").SetAsInteger(7);
  Escolhe("imModelo1");
  Escolhe("imModelo3");
  EXPECT_EQ(Campo("FK_TipoMensagem").AsInteger(), 2);
  EXPECT_FALSE(Habilitado("PermiteEditar"));
  EXPECT_FALSE(Habilitado("Referencia"));
  Clica("BtnGrava");
  const auto& M = ModelosMensagem();
  EXPECT_EQ(Sessao.Valor("select DESCRICAOREDUZIDA from MENSAGEMPADRAO where CODIGOMENSAGEM = 7"),
            "Mensagem Optante Pelo Simples Nacional");
  EXPECT_EQ(Sessao.Valor("select DESCRICAO from MENSAGEMPADRAO where CODIGOMENSAGEM = 7"),
            M[0].Texto + "\r\n" + M[2].Texto);
  EXPECT_EQ(Sessao.Valor("select FK_TIPOMENSAGEM || ' ' || PERMITEEDITAR || ' ' || FK_GRUPOEMPRESAS"
                         " from MENSAGEMPADRAO where CODIGOMENSAGEM = 7"),
            "2 N 1");
}

// Codes and references are unique in the group, another group's code is
// free; kind 3 requires its reference.
TEST_F(CadMensagemPadrao, CodigoEReferenciaUnicosNoGrupo) {
  const struct {
    int Codigo, Tipo;
    const char* Referencia;
    bool Grava;
    const char* Mensagem;  // the refusal shown; empty: none checked
  } Casos[] = {
      {1, 1, "", false, "Código já existe"},
      {8, 3, "NCM1", false, "Referência já existe"},
      {9, 3, "", false, ""},
      {5, 3, "NCM5", true, ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    const size_t Mensagens = Inclui(C.Codigo, C.Tipo, C.Referencia);
    EXPECT_EQ(Sessao.Valor("select count(*) from MENSAGEMPADRAO where FK_GRUPOEMPRESAS = 1 and CODIGOMENSAGEM = " +
                           std::to_string(C.Codigo)),
              (C.Grava || C.Codigo == 1) ? "1" : "0");
    if (*C.Mensagem) {
      ASSERT_EQ(Mensagens, 1u);
      EXPECT_EQ(Roteiro.Textos().back(), C.Mensagem);
    }
    if (C.Grava) {
      EXPECT_EQ(Mensagens, 0u);
    }
    Tela->DataSet().Cancel();
  }
}

}  // namespace
