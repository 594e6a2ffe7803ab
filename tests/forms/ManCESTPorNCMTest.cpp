// The CEST maintenance by NCM over a real database, driven by keys and
// clicks: the statuses and suggestions of the load, the batch suggestions
// over the marked rows, undo to the load's CEST, one CEST for the rows of
// one NCM with the four answers, leaving without saving, and "&Grava"
// writing only the CEST of the products.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/comum/TelaGenerica.h"
#include "forms/exportacoes/ManCESTPorNCM.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverCEST = TDriverSemJanela;

constexpr const char* LinhaProdutoCEST =
    "select list(PK || '/' || coalesce(CEST, '') || '/' || DESCRICAO || '/' || coalesce(FK_CLASSIFICACAOFISCALIPI, 0)"
    " || '/' || coalesce(FK_MARCAS, 0) || '/' || ATIVO, ' ') from (select * from PRODUTOS where PK between 9101 and"
    " 9199 order by PK)";

class ManCESTPorNCM : public ::testing::Test {
protected:
  explicit ManCESTPorNCM(TTransporte Transporte = TTransporte::Padrao) : Sessao("ADMINISTRADOR", Transporte) {}
  void SetUp() override {
    // The NCM 8471.30.12 is covered by /8471/ and /8471.30/, not by /8471.4/;
    // 8523.49.90 by the second row alone.
    Sessao.Executa({
        "insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO) values (9101, '8471.30.12', 'COMPUTADORES')",
        "insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO) values (9102, '8523.49.90', 'MIDIAS')",
        "insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO) values (9103, '9999.99.99', 'OUTROS')",
        "insert into CEST (PK, CODIGO, NCM, DESCRICAO) values (9101, '21.001.00', '/8471/', 'Maquinas')",
        "insert into CEST (PK, CODIGO, NCM, DESCRICAO) values (9102, '21.002.00', '/8523/ /8471.30/', 'Midias')",
        "insert into CEST (PK, CODIGO, NCM, DESCRICAO) values (9103, '21.003.00', '/8471.4/', 'Outras maquinas')",
    });
    Produto(9101, "Notebook", 9101, "");
    Produto(9102, "Desktop", 9101, "21.003.00");
    Produto(9103, "Disco", 9102, "");
    Produto(9104, "Pendrive", 9102, "21.002.00");
    Produto(9105, "Servico", 0, "");
    Produto(9106, "Cadeira", 9103, "");
    Produto(9107, "Cartao", 9102, "21.001.00");
  }
  void Produto(int Pk, const std::string& Descricao, int Ncm, const std::string& Cest) {
    const std::string P = std::to_string(Pk);
    Sessao.Executa({"insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO,"
                    " FK_CLASSIFICACAOFISCALIPI, CEST) values (" + P + ", 1, '" + P + "', '" + Descricao + "', '" +
                    Descricao + "', 'S', " + (Ncm ? std::to_string(Ncm) : "null") + ", " +
                    (Cest.empty() ? "null" : "'" + Cest + "'") + ")"});
  }
  std::unique_ptr<TTelaGenerica> AbreSelecao() {
    std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TSelManCESTPorNCM").Fabrica(nullptr));
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Show();
    return Tela;
  }
  static void Clica(const TComponent& Form, const std::string& Nome) {
    auto* C = DriverCEST::Procura<TControl>(Form, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    ASSERT_TRUE(C->Enabled()) << Nome;
    DriverCEST::Clica(*C);
  }
  // "&Pesquisa" with the box of products with NCM unchecked, Acao run on the
  // maintenance; a form left open is then closed answering "Sim".
  void Pesquisa(TTelaGenerica& Selecao, std::function<void(TManCESTPorNCM&)> Acao, bool SoComNCM = false) {
    if ((Selecao.DataSet().FieldByName("sSoInformadoNCM").AsString() == "S") != SoComNCM) {
      Clica(Selecao, "CbSoInformadoNCM");
      DriverCEST::Pressiona(Teclas::VK_TAB);
    }
    bool Abriu = false;
    std::function<void(TCustomForm&)> NaManutencao = [&](TCustomForm& F) {
      auto* M = dynamic_cast<TManCESTPorNCM*>(&F);
      // The wait window of the load comes first.
      if (!M) return Janelas.QuandoAbrir(NaManutencao);
      Abriu = true;
      Acao(*M);
      if (!M->Gravado() && M->ModalResult() == mrNone) Roteiro.Responde("Sim");
    };
    Janelas.QuandoAbrir(NaManutencao);
    Clica(Selecao, "BtnConfirma");
    EXPECT_TRUE(Abriu);
  }
  static void VaiPara(TManCESTPorNCM& M, const std::string& Codigo) {
    ASSERT_TRUE(M.cdsAlteraCESTPorNCM.Locate("CODIGOPRODUTO", {TValor::Texto(Codigo)}, 0)) << Codigo;
  }
  static std::string Campo(TManCESTPorNCM& M, const std::string& Codigo, const std::string& Nome) {
    VaiPara(M, Codigo);
    return M.cdsAlteraCESTPorNCM.FieldByName(Nome).AsString();
  }
  static void Marca(TManCESTPorNCM& M, std::initializer_list<const char*> Codigos) {
    DriverCEST::Clica(*M.DBGProdutos);
    for (const char* Codigo : Codigos) {
      VaiPara(M, Codigo);
      DriverCEST::Pressiona(Teclas::VK_SPACE);
    }
  }
  static std::string Sugestoes(TManCESTPorNCM& M) {
    std::string Texto;
    TKvClientDataSet& S = M.cdsCESTsSugeridos;
    for (S.First(); !S.Eof(); S.Next())
      Texto += S.FieldByName("Codigo").AsString() + S.FieldByName("CalcSelecionado").AsString() + ";";
    return Texto;
  }
  std::string Mensagens() {
    std::string Textos;
    for (const TPedidoMensagem& P : Roteiro.Mostradas()) Textos += P.Texto + "|";
    return Textos;
  }

  // The divergent product of one suggestion takes it and the blank one of one
  // suggestion too, each keeping the status of the load; "&Grava" saves the
  // two CEST and nothing else of any product.
  void SugereMarcadosEGrava() {
    const std::string Antes = Sessao.Valor(LinhaProdutoCEST);
    auto Selecao = AbreSelecao();
    Pesquisa(*Selecao, [this](TManCESTPorNCM& M) {
      Marca(M, {"9107", "9103", "9101"});
      Roteiro.Responde("Sim");
      Clica(M, "BtnSugereDivergentes");
      EXPECT_EQ(Campo(M, "9107", "CEST"), "21.002.00");
      EXPECT_EQ(Campo(M, "9107", "CalcCESTNovo"), "21.002.00");
      EXPECT_EQ(Campo(M, "9107", "CalcStatus"), "Divergente");
      EXPECT_EQ(Campo(M, "9103", "CEST"), "");
      Roteiro.Responde("Sim");
      Clica(M, "BtnSugereBrancos");
      EXPECT_EQ(Campo(M, "9103", "CEST"), "21.002.00");
      EXPECT_EQ(Campo(M, "9103", "CalcStatus"), "Sugestão Única");
      EXPECT_EQ(Campo(M, "9101", "CEST"), "");  // two suggestions
      EXPECT_EQ(Campo(M, "9102", "CEST"), "21.003.00");  // not marked
      Roteiro.Responde("Sim");
      Clica(M, "BtnGrava");
      EXPECT_TRUE(M.Gravado());
    });
    EXPECT_EQ(Mensagens(),
              "Confirma sugestão de TODOS os registros marcados\r\ncom CEST \"Divergente\" da \"Sugestão Única\"|"
              "Confirma sugestão de TODOS os registros marcados\r\ncom CEST em branco que tiverem \"Sugestão Única\"|"
              "Confirma gravação de todas as alterações ?|");
    std::string Esperado = Antes;
    Esperado.replace(Esperado.find("9103//"), 6, "9103/21.002.00/");
    Esperado.replace(Esperado.find("9107/21.001.00/"), 15, "9107/21.002.00/");
    EXPECT_EQ(Sessao.Valor(LinhaProdutoCEST), Esperado);
    Selecao->Close();
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// Each product's status and suggestion count from its NCM and CEST, and the
// suggestions of 8471.30.12 in the table's order, the product's own marked.
TEST_F(ManCESTPorNCM, StatusESugestoesDaCarga) {
  auto Selecao = AbreSelecao();
  Pesquisa(*Selecao, [](TManCESTPorNCM& M) {
    const struct {
      const char *Codigo, *Status, *Qtd, *Sugestoes;
    } Casos[] = {
        {"9101", "Múltiplas sugestões", "2", "21.001.00 ;21.002.00 ;"},
        {"9102", "Divergente", "2", "21.001.00 ;21.002.00 ;"},
        {"9103", "Sugestão Única", "1", "21.002.00 ;"},
        {"9104", "Confere", "1", "21.002.00X;"},
        {"9105", "Sem NCM", "0", ""},
        {"9106", "Não Encontrado", "0", ""},
        {"9107", "Divergente", "1", "21.002.00 ;"},
    };
    for (const auto& C : Casos) {
      SCOPED_TRACE(C.Codigo);
      EXPECT_EQ(Campo(M, C.Codigo, "CalcStatus"), C.Status);
      EXPECT_EQ(Campo(M, C.Codigo, "CalcQtdSugestoes"), C.Qtd);
      EXPECT_EQ(Sugestoes(M), C.Sugestoes);
    }
    EXPECT_EQ(Campo(M, "9102", "CalcCestAntigo"), "21.003.00");
  });
  // Only the products with an NCM when the box stays checked.
  Pesquisa(*Selecao, [](TManCESTPorNCM& M) {
    EXPECT_FALSE(M.cdsAlteraCESTPorNCM.Locate("CODIGOPRODUTO", {TValor::Texto("9105")}, 0));
  }, true);
  Selecao->Close();
}

TEST_F(ManCESTPorNCM, SugereMarcadosEGravaSoOCEST) { SugereMarcadosEGrava(); }

// The same over the application server on 127.0.0.1 with TLS.
class ManCESTPorNCMTcp : public ManCESTPorNCM {
protected:
  ManCESTPorNCMTcp() : ManCESTPorNCM(TTransporte::Tcp) {}
};

TEST_F(ManCESTPorNCMTcp, SugereMarcadosEGravaPeloServidor) {
  ASSERT_TRUE(Sessao.PorTcp());
  SugereMarcadosEGrava();
}

// Two suggestions chosen in turn by double click, then "Desfaz Marcados":
// the CEST of the load comes back, analysed again; with no row marked the
// batch buttons only say so.
TEST_F(ManCESTPorNCM, DesfazVoltaAoCESTDaCarga) {
  auto Selecao = AbreSelecao();
  Pesquisa(*Selecao, [this](TManCESTPorNCM& M) {
    DriverCEST::Clica(*M.DBGProdutos);
    Roteiro.Responde("Sim");
    Clica(M, "BtnSugereBrancos");
    Clica(M, "BtnDesfazMarcados");
    EXPECT_EQ(Mensagens(), std::string("Confirma sugestão de TODOS os registros marcados\r\ncom CEST em branco que "
                                       "tiverem \"Sugestão Única\"|Não há registros marcados|Não há registros marcados|"));
    Marca(M, {"9102"});
    VaiPara(M, "9102");
    for (int Linha : {1, 2}) {
      M.cdsCESTsSugeridos.SetRecNo(Linha);
      M.DBGSugestoes->OnDblClick(M.DBGSugestoes);
    }
    EXPECT_EQ(Campo(M, "9102", "CEST"), "21.002.00");
    EXPECT_EQ(Sugestoes(M), "21.001.00 ;21.002.00X;");
    EXPECT_EQ(Campo(M, "9102", "CalcStatus"), "Divergente");
    Roteiro.Responde("Sim");
    Clica(M, "BtnDesfazMarcados");
    EXPECT_EQ(Campo(M, "9102", "CEST"), "21.003.00");
    EXPECT_EQ(Campo(M, "9102", "CalcCESTNovo"), "");
    EXPECT_EQ(Campo(M, "9102", "CalcStatus"), "Divergente");
    EXPECT_NE(Mensagens().find("Desfaz TODAS alterações nos registros marcados|"), std::string::npos);
  });
  Selecao->Close();
}

// "Altera" on a product, a CEST typed and confirmed on the marked rows: each
// marked row takes it; then the same NCM's rows get the current CEST, a row of
// another CEST asked about with each of the four answers.
TEST_F(ManCESTPorNCM, AlteraMarcadosEMesmoNCM) {
  Produto(9108, "Tablet", 9101, "21.002.00");
  Produto(9109, "Monitor", 9101, "21.002.00");
  const struct {
    std::vector<const char*> Respostas;
    const char* Resultado;  // CEST of 9102, 9108, 9109 after the walk
    size_t Perguntas;
  } Casos[] = {
      {{"Sim", "Não", "Sim"}, "21.001.00/21.002.00/21.001.00", 3},
      {{"Não", "Sim", "Não"}, "21.003.00/21.001.00/21.002.00", 3},
      {{"Sim para Todos"}, "21.001.00/21.001.00/21.001.00", 1},
      {{"Não para Todos"}, "21.003.00/21.002.00/21.002.00", 1},
  };
  auto Selecao = AbreSelecao();
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Respostas.front());
    Pesquisa(*Selecao, [&](TManCESTPorNCM& M) {
      DriverCEST::Clica(*M.DBGProdutos);
      VaiPara(M, "9101");
      Clica(M, "BtnAltera");
      ASSERT_TRUE(M.PEdicao->Enabled());
      EXPECT_FALSE(M.DBGProdutos->Enabled());
      M.DbLCBCEST->SelecionaTexto();
      DriverCEST::Digita("21.001.00");
      M.FocusControl(M.BtnConfirmaCorrente);
      Clica(M, "BtnConfirmaCorrente");
      EXPECT_FALSE(M.PEdicao->Enabled());
      EXPECT_EQ(Campo(M, "9101", "CEST"), "21.001.00");
      EXPECT_EQ(Campo(M, "9101", "CalcCESTNovo"), "21.001.00");
      EXPECT_EQ(Campo(M, "9101", "CalcDescricaoCESTNovo"), "Maquinas");
      EXPECT_EQ(Campo(M, "9101", "CalcMarcado"), "X");
      const size_t Antes = Roteiro.Mostradas().size();
      VaiPara(M, "9101");
      Roteiro.Responde("Sim");
      for (const char* R : C.Respostas) Roteiro.Responde(R);
      Clica(M, "BtnSugereMesmoNCM");
      EXPECT_EQ(Roteiro.Mostradas().size() - Antes, C.Perguntas + 1);
      EXPECT_EQ(Roteiro.Mostradas()[Antes].Texto,
                "Confirma troca do CEST de TODOS os registros com o NCM:8471.30.12\r\npara o CEST: 21.001.00");
      EXPECT_EQ(Roteiro.Mostradas()[Antes + 1].Texto,
                "Confirma troca do CEST: 21.003.00 para o CEST: 21.001.00\r\nno produto: 9102\r\nDesktop");
      EXPECT_EQ(Campo(M, "9102", "CEST") + "/" + Campo(M, "9108", "CEST") + "/" + Campo(M, "9109", "CEST"),
                C.Resultado);
      EXPECT_EQ(Roteiro.RespostasPendentes(), 0u);
    });
  }
  // One CEST for the marked rows through the edit panel.
  Pesquisa(*Selecao, [this](TManCESTPorNCM& M) {
    Marca(M, {"9106", "9105"});
    VaiPara(M, "9103");
    Clica(M, "BtnAltera");
    M.DbLCBCEST->SelecionaTexto();
    DriverCEST::Digita("21.003.00");
    M.FocusControl(M.BtnConfirmaMarcados);
    Roteiro.Responde("Sim");
    Clica(M, "BtnConfirmaMarcados");
    EXPECT_NE(Mensagens().find("Confirma alteração de TODOS os registros marcados\r\npara o CEST: 21.003.00|"),
              std::string::npos)
        << Mensagens();
    for (const char* Codigo : {"9103", "9105", "9106"}) {
      EXPECT_EQ(Campo(M, Codigo, "CEST"), "21.003.00") << Codigo;
      EXPECT_EQ(Campo(M, Codigo, "CalcDescricaoCESTNovo"), "Outras maquinas") << Codigo;
    }
    EXPECT_EQ(Campo(M, "9104", "CEST"), "21.002.00");
  });
  Selecao->Close();
}

// Leaving an unchanged list asks; "Não" keeps the form open, Esc then "Sim" closes it.
TEST_F(ManCESTPorNCM, SaidaSemGravarPergunta) {
  auto Selecao = AbreSelecao();
  bool FicouAberta = false, Fechou = false;
  Pesquisa(*Selecao, [&](TManCESTPorNCM& M) {
    Roteiro.Responde("Não");
    Clica(M, "BtnCancela");
    FicouAberta = !M.FimModal();
    DriverCEST::Clica(*M.DBGProdutos);
    Roteiro.Responde("Sim");
    DriverCEST::Pressiona(Teclas::VK_ESCAPE);
    Fechou = M.ModalResult() == mrCancel;
  });
  EXPECT_TRUE(FicouAberta);
  EXPECT_TRUE(Fechou);
  EXPECT_EQ(Mensagens(), "Confirma saída sem gravar ?|Confirma saída sem gravar ?|");
  Selecao->Close();
}

}  // namespace
