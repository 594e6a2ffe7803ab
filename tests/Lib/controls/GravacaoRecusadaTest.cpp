// A save the server refuses, typed and saved by keys on the record toolbar
// over a real server on 127.0.0.1: the message names what failed, the
// toolbar stays in insert or edit with what was typed, nothing is stored, and
// the corrected record saves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "platform/base/Texto.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/Lib/controls/Teclado.h"
#include "tests/Lib/controls/TelaLayoutsTeste.h"
#include "tests/Lib/controls/TelaRegiaoTeste.h"

namespace {

using Driver = TDriverSemJanela;

class GravacaoRecusada : public ::testing::Test {
protected:
  void SetUp() override {
    Servidor.CriaRegioes(3);
    Servidor.Executa({
        "alter sequence G_REGIAO restart with 100",
        "create unique index UQ_REGIAO_CODIGO on REGIAO (CODREGIAO)",
        "alter table REGIAO add constraint CK_REGIAO_CODIGO check (CODREGIAO < 9000)",
        "create exception E_REGIAO_RESERVADA 'Descrição reservada para a matriz'",
        "create trigger TR_REGIAO_RESERVADA for REGIAO before insert or update as begin"
        " if (new.DESCRICAO = 'Matriz') then exception E_REGIAO_RESERVADA; end",
        // A table not granted to the server's user, reached by a dynamic statement.
        "create table REGIAO_SIGILO (X integer)",
        "create trigger TR_REGIAO_FILIAL for REGIAO before insert or update as begin"
        " if (new.DESCRICAO = 'Filial') then execute statement 'delete from REGIAO_SIGILO'; end",
        "grant usage on exception E_REGIAO_RESERVADA to public",
        "alter table REGIAO alter DESCRICAO set not null",
    });
    ASSERT_TRUE(Tela.Barra->AbreDados(4, 3, false));
    Tela.Form.Show();
  }

  // The code and description boxes as the clerk sees them.
  std::vector<std::string> NaTela() const { return {Utf8::Apara(Tela.DbECodigo->Text()), Tela.DbEDescricao->Text()}; }

  // Types code and description into the boxes of the panel, from the code.
  void DigitaRegiao(const std::string& Codigo, const std::string& Descricao) {
    const std::string Apaga = "{END}{BS}{BS}{BS}{BS}{BS}{BS}{BS}{BS}{BS}{BS}";
    Driver::Clica(*Tela.DbECodigo);
    Tecla(Apaga + Codigo);
    Driver::Clica(*Tela.DbEDescricao);
    Tecla(Apaga + Descricao);
  }

  // The texts of the boxes shown since the count Desde.
  std::vector<std::string> TextosDesde(size_t Desde) const {
    const std::vector<std::string> T = Roteiro.Textos();
    return {T.begin() + static_cast<std::ptrdiff_t>(std::min(Desde, T.size())), T.end()};
  }

  TServidorRegiao Servidor;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TTelaRegiao Tela{Servidor};
};

TEST_F(GravacaoRecusada, RecusaMostraAMensagemEFicaNaEdicao) {
  const struct {
    const char* Caso;
    char Modo;  // 'I' insert, 'A' change of region 3
    const char* Codigo;
    const char* Descricao;
    std::vector<std::string> AntesDeGravar;  // run on the database by another user
    const char* Mensagem;
    bool Corrige;  // the clerk corrects and saves; else cancels
  } Casos[] = {
      {"código repetido", 'I', "10", "Norte", {}, "Campo(s): CODREGIAO já cadastrado.\rTabela: REGIAO", true},
      {"regra da tabela",
       'I',
       "9500",
       "Norte",
       {},
       "Operação não realizada.\r\rValor não permitido pela regra \"CK_REGIAO_CODIGO\" da Tabela \"REGIAO\".",
       true},
      {"exceção do gatilho", 'I', "40", "Matriz", {}, "Descrição reservada para a matriz", true},
      {"exceção do gatilho na alteração", 'A', "30", "Matriz", {}, "Descrição reservada para a matriz", true},
      {"apagado por outro",
       'A',
       "30",
       "Sul",
       {"delete from REGIAO where PK = 3"},
       "Registro alterado por outro usuário",
       false},
      {"sem permissão no banco",
       'I',
       "40",
       "Filial",
       {},
       "Operação não realizada.\r\rO usuário do banco de dados não tem permissão de exclusão em Tabela "
       "\"REGIAO_SIGILO\".",
       true},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Servidor.Executa(
        {"update or insert into REGIAO (PK, FK_EMPRESAS, CODREGIAO, DESCRICAO) values (3, 1, 30, 'Região 3')"
         " matching (PK)"});
    Tela.Barra->AbreDados(4, 3, false);
    const TLinhas Antes = Servidor.Linhas("select PK, CODREGIAO, DESCRICAO from REGIAO order by PK");
    Driver::Pressiona(C.Modo, ssAlt);
    const std::string Titulo = C.Modo == 'I' ? "Região - Inclusão" : "Região - Alteração";
    ASSERT_EQ(Tela.Form.Caption(), Titulo);
    DigitaRegiao(C.Codigo, C.Descricao);
    if (!C.AntesDeGravar.empty()) Servidor.Executa(C.AntesDeGravar);
    const TLinhas Esperadas = Servidor.Linhas("select PK, CODREGIAO, DESCRICAO from REGIAO order by PK");
    size_t Vistas = Roteiro.Textos().size();
    Driver::Pressiona('G', ssAlt);
    EXPECT_EQ(TextosDesde(Vistas), std::vector<std::string>{C.Mensagem});
    EXPECT_EQ(Tela.Form.Caption(), Titulo);
    EXPECT_TRUE(Tela.BtnGrava->Enabled());
    EXPECT_TRUE(Tela.BtnCancela->Enabled());
    EXPECT_FALSE(Tela.BtnInclue->Enabled());
    EXPECT_TRUE(Tela.DbEDescricao->Enabled());
    EXPECT_EQ(NaTela(), (std::vector<std::string>{C.Codigo, C.Descricao}));
    EXPECT_EQ(Servidor.Linhas("select PK, CODREGIAO, DESCRICAO from REGIAO order by PK"), Esperadas);
    // Corrected, the same record saves.
    if (C.Corrige) {
      EXPECT_EQ(Esperadas, Antes);
      DigitaRegiao("70", "Centro");
      Vistas = Roteiro.Textos().size();
      Driver::Pressiona('G', ssAlt);
      EXPECT_TRUE(TextosDesde(Vistas).empty());
      EXPECT_EQ(Servidor.Linhas("select CODREGIAO from REGIAO where DESCRICAO = 'Centro'"),
                TLinhas{{C.Modo == 'I' ? "70" : "30"}});  // the key is not changed in edit
      if (C.Modo == 'I') {                                // the batch insertion's next record
        EXPECT_EQ(Tela.Form.Caption(), "Região - Inclusão");
        EXPECT_EQ(Tela.DbEDescricao->Text(), "");
        Roteiro.Responde("Sim");
        Driver::Pressiona('C', ssAlt);
      }
      EXPECT_EQ(Tela.Form.Caption(), "Região - Consulta");
      Servidor.Executa({"delete from REGIAO where DESCRICAO = 'Centro' and PK <> 3"});
    } else {
      Roteiro.Responde("Sim");
      Driver::Pressiona('C', ssAlt);
      EXPECT_EQ(Tela.Form.Caption(), "Região - Consulta");
      if (C.Modo == 'I') {  // back on the record shown before the insertion
        EXPECT_EQ(NaTela(), (std::vector<std::string>{"30", "Região 3"}));
      }
    }
  }
}

// A row another user holds: the retries end in the question, Não gives up
// and says so; once the other user is done, the same save goes through.
TEST_F(GravacaoRecusada, TravamentoRecusadoFicaNaEdicao) {
  TKvTransaction Outro;
  Outro.SetDefaultDatabase(&Servidor.Banco.Banco);
  Outro.StartTransaction();
  TKvQuery Q;
  Q.SetDatabase(&Servidor.Banco.Banco);
  Q.SetTransaction(&Outro);
  Q.SetSQLText("update REGIAO set OBSERVACAO = 'Em uso' where PK = 3");
  Q.ExecutaSQL();
  Driver::Pressiona('A', ssAlt);
  DigitaRegiao("30", "Sul");
  Roteiro.Responde("Não");
  const size_t Vistas = Roteiro.Textos().size();
  Driver::Pressiona('G', ssAlt);
  EXPECT_EQ(TextosDesde(Vistas), (std::vector<std::string>{"Erro no travamento das tabelas. Tentar novamente ?",
                                                           "Erro no travamento das tabelas."}));
  EXPECT_EQ(Tela.Form.Caption(), "Região - Alteração");
  EXPECT_EQ(NaTela(), (std::vector<std::string>{"30", "Sul"}));
  Outro.Rollback();
  EXPECT_EQ(Servidor.Linhas("select DESCRICAO from REGIAO where PK = 3"), TLinhas{{"Região 3"}});
  Driver::Pressiona('G', ssAlt);
  EXPECT_EQ(Tela.Form.Caption(), "Região - Consulta");
  EXPECT_EQ(Servidor.Linhas("select DESCRICAO from REGIAO where PK = 3"), TLinhas{{"Sul"}});
}

// The same for a deletion: Não gives up, says so, and the region stays.
TEST_F(GravacaoRecusada, ExclusaoComTravamentoRecusadoDizPorque) {
  TKvTransaction Outro;
  Outro.SetDefaultDatabase(&Servidor.Banco.Banco);
  Outro.StartTransaction();
  TKvQuery Q;
  Q.SetDatabase(&Servidor.Banco.Banco);
  Q.SetTransaction(&Outro);
  Q.SetSQLText("update REGIAO set OBSERVACAO = 'Em uso' where PK = 3");
  Q.ExecutaSQL();
  Roteiro.Responde("Sim");
  Roteiro.Responde("Não");
  const size_t Vistas = Roteiro.Textos().size();
  Driver::Pressiona('E', ssAlt);
  EXPECT_EQ(TextosDesde(Vistas),
            (std::vector<std::string>{"Confirma Exclusão", "Erro no travamento das tabelas. Tentar novamente ?",
                                      "Erro no travamento das tabelas."}));
  EXPECT_EQ(Tela.Form.Caption(), "Região - Consulta");
  EXPECT_EQ(NaTela(), (std::vector<std::string>{"30", "Região 3"}));
  Outro.Rollback();
  EXPECT_EQ(Servidor.Linhas("select count(*) from REGIAO where PK = 3"), TLinhas{{"1"}});
  Roteiro.Responde("Sim");
  Driver::Pressiona('E', ssAlt);
  EXPECT_EQ(Servidor.Linhas("select count(*) from REGIAO where PK = 3"), TLinhas{{"0"}});
}

// A detail row refused fails the master's save: the message, the master and
// its items kept on screen, nothing stored; the corrected item saves with it.
TEST(GravacaoRecusadaDetalhe, ItemRecusadoFalhaAGravacaoDoMestre) {
  TServidorRegiao Servidor;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TTelaLayouts Tela{Servidor};
  PreparaLayouts(Servidor);
  Servidor.Executa({
      "create exception E_AREA_RESERVADA 'Altura de linha reservada'",
      "create trigger TR_AREA_RESERVADA for AREASRELATORIO before insert or update as begin"
      " if (new.ALTURALINHA = 99) then exception E_AREA_RESERVADA; end",
      "grant usage on exception E_AREA_RESERVADA to public",
  });
  Tela.AbreEmEdicao();
  auto Digita = [&](const char* Nome, const std::string& Texto) {
    Driver::Clica(*Driver::Procura<TControl>(Tela.Form, Nome));
    Tecla("{END}{BS}{BS}{BS}{BS}{BS}{BS}{BS}{BS}{BS}{BS}{BS}{BS}" + Texto);
  };
  auto ClicaArea = [&](TKvCustomToolBarDetalhe::TBotao Qual) { Driver::Clica(*Tela.Areas->Botao(Qual)); };
  Digita("DbEDescricao", "Layout novo");
  ClicaArea(TKvCustomToolBarDetalhe::bInclue);
  Digita("DbETipoArea", "5");
  Digita("DbEAltura", "99");
  ClicaArea(TKvCustomToolBarDetalhe::bGrava);
  ClicaArea(TKvCustomToolBarDetalhe::bCancela);  // the next item opened by the save
  const size_t Vistas = Roteiro.Textos().size();
  Driver::Pressiona('G', ssAlt);
  const std::vector<std::string> Textos = Roteiro.Textos();
  EXPECT_EQ(std::vector<std::string>(Textos.begin() + static_cast<std::ptrdiff_t>(Vistas), Textos.end()),
            std::vector<std::string>{"Altura de linha reservada"});
  EXPECT_EQ(Tela.Form.Caption(), "Layouts - Alteração");
  EXPECT_TRUE(Tela.BtnGrava->Enabled());
  EXPECT_EQ(Driver::Procura<TKvDbEditChar>(Tela.Form, "DbEDescricao")->Text(), "Layout novo");
  EXPECT_EQ(Tela.Itens(), (std::vector<std::pair<int, int>>{{99, 1}}));
  EXPECT_EQ(Servidor.Linhas("select DESCRICAO from LAYOUTSCUSTOMIZADOS where PK = 1"), TLinhas{{"Layout"}});
  EXPECT_TRUE(Servidor.Linhas("select PK from AREASRELATORIO").empty());
  // The clerk corrects the item and saves again.
  ClicaArea(TKvCustomToolBarDetalhe::bAltera);
  Digita("DbEAltura", "40");
  ClicaArea(TKvCustomToolBarDetalhe::bGrava);
  Driver::Pressiona('G', ssAlt);
  EXPECT_EQ(Tela.Form.Caption(), "Layouts - Consulta");
  EXPECT_EQ(Servidor.Linhas("select DESCRICAO from LAYOUTSCUSTOMIZADOS where PK = 1"), TLinhas{{"Layout novo"}});
  EXPECT_EQ(Servidor.Linhas("select CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA from AREASRELATORIO"),
            (TLinhas{{"1", "5", "40"}}));
}

}  // namespace
