// The NCM maintenance by barcode over a real database and a reference-tables
// database of its own, driven by keys and clicks: the table's NCM given to
// the products without one, a missing registration added once and shared,
// nothing stored before "&Grava", an NCM edited on one row, and the
// registrations and products saved in one transaction.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "forms/comum/TelaGenerica.h"
#include "forms/exportacoes/ManNCMPorEAN.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverNCMEAN = TDriverSemJanela;

// One text for the whole seed, in key order, with 0 for a product without NCM. Before any save it
// reads "9201/0 9202/0 9203/0 9204/9201 9205/0 9206/0", so a single comparison shows which
// products changed.
constexpr const char* LinhaProdutoNCMEAN =
    "select list(PK || '/' || coalesce(FK_CLASSIFICACAOFISCALIPI, 0), ' ') from (select * from PRODUTOS"
    " where PK between 9201 and 9299 order by PK)";

class ManNCMPorEAN : public ::testing::Test {
protected:
  // The default argument gives gtest the constructor without parameters it needs, while a derived
  // fixture can pass another transport and keep the same seed.
  explicit ManNCMPorEAN(TTransporte Transporte = TTransporte::Padrao) : Sessao("ADMINISTRADOR", Transporte) {}
  void SetUp() override {
    // 7318.15.00 is left unregistered on purpose: it is the one the maintenance has to add.
    Sessao.Executa({
        "insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO) values (9201, '8471.30.12', 'COMPUTADORES')",
        "insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO) values (9202, '0402.99.00', 'LEITE')",
    });
    // One product per case: 9201 has no barcode, 9202 and 9203 meet in the same unregistered NCM,
    // 9204 has an NCM that differs from the table's, 9205 lacks one the table gives and is
    // registered, and 9206 has a barcode the table does not know.
    Produto(9201, "Sem codigo", 0, 0);
    Produto(9202, "Parafuso", 7891234567895, 0);
    Produto(9203, "Parafuso longo", 7891234567896, 0);
    Produto(9204, "Leite", 7891000100103, 9201);
    Produto(9205, "Leite po", 7891000100104, 0);
    Produto(9206, "Fora da tabela", 7890000000001, 0);
    // The NCMs come both with and without dots: 73181500 and 7318.15.00 must end in one
    // registration, and 04029900 must find the existing 0402.99.00.
    Sessao.ConfiguraTabelas({
        "create table NCMPOREAN13 (CODIGOBARRA varchar(14) not null primary key, NCM varchar(10))",
        "insert into NCMPOREAN13 values ('7891234567895', '73181500')",
        "insert into NCMPOREAN13 values ('7891234567896', '7318.15.00')",
        "insert into NCMPOREAN13 values ('7891000100103', '0402.99.00')",
        "insert into NCMPOREAN13 values ('7891000100104', '04029900')",
    });
  }
  // A 0 in Barra or Ncm is stored as null. The barcode needs int64_t because 13 digits do not fit
  // in 32 bits. Descricao goes into the SQL as it is, so it must not contain an apostrophe.
  void Produto(int Pk, const std::string& Descricao, int64_t Barra, int Ncm) {
    const std::string P = std::to_string(Pk);
    Sessao.Executa({"insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO,"
                    " CODIGOBARRA, FK_CLASSIFICACAOFISCALIPI) values (" + P + ", 1, '" + P + "', '" + Descricao +
                    "', '" + Descricao + "', 'S', " + (Barra ? std::to_string(Barra) : "null") + ", " +
                    (Ncm ? std::to_string(Ncm) : "null") + ")"});
  }
  // The ASSERTs leave only this function, not the calling test: a missing or disabled control is
  // reported and the test goes on without the click.
  static void Clica(const TComponent& Form, const std::string& Nome) {
    auto* C = DriverNCMEAN::Procura<TControl>(Form, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    ASSERT_TRUE(C->Enabled()) << Nome;
    DriverNCMEAN::Clica(*C);
  }
  // "&Pesquisa" on a new selection, Acao run on the maintenance; a form left
  // open is then closed answering "Sim".
  static std::unique_ptr<TTelaGenerica> AbreSelecao() {
    // The caller owns the form and closes it. EXPECT is used here because ASSERT does not compile
    // in a function that returns a value.
    std::unique_ptr<TTelaGenerica> Selecao(TelaDaClasse("TSelManNCMPorEAN").Fabrica(nullptr));
    EXPECT_TRUE(Selecao->Abre(0));
    Selecao->Show();
    return Selecao;
  }
  // Filtra, when given, fills in the selection before it is confirmed. The handler is registered
  // before the click because the maintenance opens, runs Acao and closes within it.
  void Pesquisa(std::function<void(TManNCMPorEAN&)> Acao, std::function<void(TTelaGenerica&)> Filtra = nullptr) {
    auto Selecao = AbreSelecao();
    if (Filtra) Filtra(*Selecao);
    bool Abriu = false;
    // A named std::function, so that the handler can register itself again from inside its own
    // body.
    std::function<void(TCustomForm&)> NaManutencao = [&](TCustomForm& F) {
      auto* M = dynamic_cast<TManNCMPorEAN*>(&F);
      // Another form opened first: the handler is put back to wait for the maintenance.
      if (!M) return Janelas.QuandoAbrir(NaManutencao);
      Abriu = true;
      Acao(*M);
      // The answer is queued only when Acao neither saved nor closed the form; otherwise it would
      // stay in the script with no question to take it.
      if (!M->Gravado() && M->ModalResult() == mrNone) Roteiro.Responde("Sim");
    };
    Janelas.QuandoAbrir(NaManutencao);
    Clica(*Selecao, "BtnConfirma");
    // Without this check a maintenance that never opened would skip every expectation in Acao and
    // the test would still pass.
    EXPECT_TRUE(Abriu);
    Selecao->Close();
  }
  // Gives "mark|registered NCM|table's NCM"; an unmarked row without either is " ||". It also
  // leaves the dataset on that product, which callers use to read further fields of the row.
  static std::string Linha(TManNCMPorEAN& M, const std::string& Codigo) {
    TKvClientDataSet& D = M.cdsAlteraNCMPorEAN;
    EXPECT_TRUE(D.Locate("CODIGOPRODUTO", {TValor::Texto(Codigo)}, 0)) << Codigo;
    return D.FieldByName("CalcMarcado").AsString() + "|" + D.FieldByName("CODIGOCLASSFISIPI").AsString() + "|" +
           D.FieldByName("CalcNCMEAN").AsString();
  }
  std::string Mensagens() {
    std::string Textos;
    for (const TPedidoMensagem& P : Roteiro.Mostradas()) Textos += P.Texto + "|";
    return Textos;
  }

  // A member instead of a test body, so that fixtures with different transports run the same
  // checks.
  void ConfereCargaEGravacao();

  // Declared first and so destroyed last, after the window driver and the message script.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// Each product after the load, nothing stored until "&Grava", which adds the
// one registration of 7318.15.00 that two products share.
void ManNCMPorEAN::ConfereCargaEGravacao() {
  const std::string Antes = Sessao.Valor(LinhaProdutoNCMEAN);
  const std::string Registros = "select count(*) from CLASSIFICACAOFISCALIPI";
  // The count is compared with itself later, so registrations already in the database do not
  // matter.
  const std::string Quantos = Sessao.Valor(Registros);
  Pesquisa([&](TManNCMPorEAN& M) {
    EXPECT_EQ(M.Caption(), "Alteração de Produtos em Lote");
    EXPECT_EQ(Linha(M, "9201"), " ||");
    EXPECT_EQ(Linha(M, "9202"), "X|7318.15.00|7318.15.00");
    EXPECT_EQ(Linha(M, "9203"), "X|7318.15.00|7318.15.00");
    // Linha left the dataset on 9203, so this is that product's key, compared next with the one of
    // 9202.
    const int Compartilhado = M.cdsAlteraNCMPorEAN.FieldByName("FK_CLASSIFICACAOFISCALIPI").AsInteger();
    Linha(M, "9202");
    EXPECT_EQ(M.cdsAlteraNCMPorEAN.FieldByName("FK_CLASSIFICACAOFISCALIPI").AsInteger(), Compartilhado);
    // The product's own NCM wins over the table's, which is only shown beside it.
    EXPECT_EQ(Linha(M, "9204"), "X|8471.30.12|0402.99.00");
    EXPECT_EQ(Linha(M, "9205"), "X|0402.99.00|0402.99.00");
    EXPECT_EQ(Linha(M, "9206"), " ||");
    EXPECT_EQ(Sessao.Valor(Registros), Quantos);
    EXPECT_EQ(Sessao.Valor(LinhaProdutoNCMEAN), Antes);
    Clica(M, "BtnGrava");
    EXPECT_TRUE(M.Gravado());
  });
  EXPECT_EQ(Mensagens(), "");
  // One more, not two: 9202 and 9203 share it, and 0402.99.00 was already registered.
  EXPECT_EQ(Sessao.Valor(Registros), std::to_string(std::stoi(Quantos) + 1));
  // The added registration takes its code as description and 1 in each of the five foreign keys.
  EXPECT_EQ(Sessao.Valor("select DESCRICAO || '/' || FK_ORIGEMMERCADORIA || FK_SITUACAOTRIBUTARIAICMS ||"
                         " FK_SITUACAOTRIBUTARIAIPI || FK_SITUACAOTRIBUTARIAPIS || FK_SITUACAOTRIBUTARIACOFINS"
                         " from CLASSIFICACAOFISCALIPI where CODIGO = '7318.15.00'"),
            "7318.15.00/11111");
  // The key is given at the save, so it is read back by code.
  const std::string Novo = Sessao.Valor("select PK from CLASSIFICACAOFISCALIPI where CODIGO = '7318.15.00'");
  EXPECT_EQ(Sessao.Valor(LinhaProdutoNCMEAN),
            "9201/0 9202/" + Novo + " 9203/" + Novo + " 9204/9201 9205/9202 9206/0");
}

TEST_F(ManNCMPorEAN, CargaEGravacao) { ConfereCargaEGravacao(); }

class ManNCMPorEANTcp : public ManNCMPorEAN {
protected:
  ManNCMPorEANTcp() : ManNCMPorEAN(TTransporte::Tcp) {}
};

// The same over the server on 127.0.0.1 with TLS, the barcode table read
// from its reference-tables database.
TEST_F(ManNCMPorEANTcp, CargaEGravacaoPeloServidor) {
  // Stops here if the session is not over TCP, since the same checks would also pass without the
  // server.
  ASSERT_TRUE(Sessao.PorTcp());
  ConfereCargaEGravacao();
}

// Enter edits the current row's NCM by its lookup; Confirma keeps it, Esc
// drops an edit; the chosen NCM is saved.
TEST_F(ManNCMPorEAN, AlteraONCMDeUmaLinha) {
  Pesquisa([&](TManNCMPorEAN& M) {
    Linha(M, "9204");
    DriverNCMEAN::Clica(*M.DBGProdutos);
    // Located again because the click on the grid may have changed the current row.
    ASSERT_TRUE(M.cdsAlteraNCMPorEAN.Locate("CODIGOPRODUTO", {TValor::Texto("9204")}, 0));
    EXPECT_FALSE(M.BtnConfirma->Visible());
    DriverNCMEAN::Pressiona(Teclas::VK_RETURN);
    ASSERT_TRUE(M.BtnConfirma->Visible());
    // With the grid disabled, the current row cannot change while its NCM is being edited.
    EXPECT_FALSE(M.DBGProdutos->Enabled());
    DigitaNoForm(M, "DbLCBClassFiscal", "0402.99.00", "BtnConfirma");
    EXPECT_EQ(M.cdsAlteraNCMPorEAN.FieldByName("CODIGOCLASSFISIPI").AsString(), "0402.99.00");
    Clica(M, "BtnConfirma");
    EXPECT_FALSE(M.BtnConfirma->Visible());
    // Only the middle part changed, from 8471.30.12 to the chosen NCM; the table's value stays as
    // loaded.
    EXPECT_EQ(Linha(M, "9204"), "X|0402.99.00|0402.99.00");
    // Esc while editing drops that edit only.
    DriverNCMEAN::Clica(*M.DBGProdutos);
    ASSERT_TRUE(M.cdsAlteraNCMPorEAN.Locate("CODIGOPRODUTO", {TValor::Texto("9206")}, 0));
    DriverNCMEAN::Pressiona(Teclas::VK_RETURN);
    DigitaNoForm(M, "DbLCBClassFiscal", "8471.30.12", "BtnConfirma");
    DriverNCMEAN::Pressiona(Teclas::VK_ESCAPE);
    // Esc was taken by the edit: the form itself is still open.
    EXPECT_EQ(M.ModalResult(), mrNone);
    EXPECT_EQ(Linha(M, "9206"), " ||");
    Clica(M, "BtnGrava");
  });
  // 9202 is the key of 0402.99.00; the edit dropped on 9206 left that product without NCM.
  EXPECT_EQ(Sessao.Valor("select FK_CLASSIFICACAOFISCALIPI from PRODUTOS where PK = 9204"), "9202");
  EXPECT_EQ(Sessao.Valor("select coalesce(FK_CLASSIFICACAOFISCALIPI, 0) from PRODUTOS where PK = 9206"), "0");
}

// A product the database refuses leaves no new registration behind, and the
// form open with its rows; leaving asks even with nothing changed, "Não"
// staying.
TEST_F(ManNCMPorEAN, UmaTransacaoEPerguntaAoSair) {
  // The trigger refuses 9203 alone, so the save fails on one product while the others are
  // acceptable.
  Sessao.Executa({"create exception E_RECUSA_NCMEAN 'produto recusado'",
                  "create trigger T_RECUSA_NCMEAN for PRODUTOS before update as begin"
                  " if (new.PK = 9203) then exception E_RECUSA_NCMEAN; end",
                  "grant usage on exception E_RECUSA_NCMEAN to public"});
  const std::string Quantos = Sessao.Valor("select count(*) from CLASSIFICACAOFISCALIPI");
  Pesquisa([&](TManNCMPorEAN& M) {
    // The refusal reaches the window's error handler.
    try {
      Clica(M, "BtnGrava");
      // Reached only if the save raised nothing.
      ADD_FAILURE() << "gravou";
    } catch (const std::exception& E) {
      EXPECT_STREQ(E.what(), "produto recusado");
    }
    EXPECT_FALSE(M.Gravado());
    EXPECT_EQ(M.ModalResult(), mrNone);
    // The rows keep their marks and NCMs after the refusal.
    EXPECT_EQ(Linha(M, "9202"), "X|7318.15.00|7318.15.00");
    // Queued before the click, which asks the question. The form stays open with no modal result,
    // so Pesquisa queues the "Sim" that lets it close afterwards.
    Roteiro.Responde("Não");
    Clica(M, "BtnCancela");
    EXPECT_TRUE(M.Visible());
  });
  // The registration of 7318.15.00 was undone with the refused product, and 9202, itself
  // acceptable, was not saved either.
  EXPECT_EQ(Sessao.Valor("select count(*) from CLASSIFICACAOFISCALIPI"), Quantos);
  EXPECT_EQ(Sessao.Valor("select coalesce(FK_CLASSIFICACAOFISCALIPI, 0) from PRODUTOS where PK = 9202"), "0");
  const std::string Textos = Mensagens();
  // Searched for, not compared whole, because the question can appear again when the form is
  // finally closed.
  EXPECT_NE(Textos.find("Confirma saída sem gravar ?|"), std::string::npos) << Textos;
}

// "Somente não informado" clears the NCM chosen and an NCM chosen unchecks
// it; checked, only the products without NCM are listed.
TEST_F(ManNCMPorEAN, SelecaoSomenteNaoInformado) {
  auto Selecao = AbreSelecao();
  TKvClientDataSet& P = Selecao->DataSet();
  DigitaESai(*Selecao, "DbLCBClassFiscal", "8471.30.12", "DBLCBOrigemMaterial");
  // 9201 is the key of 8471.30.12 in the seed.
  EXPECT_EQ(P.FieldByName("iPkClassFiscal").AsInteger(), 9201);
  Clica(*Selecao, "CbSoNaoInformadoClassFiscal");
  // The fields are read only after Tab has left the check box.
  DriverNCMEAN::Pressiona(Teclas::VK_TAB);
  EXPECT_EQ(P.FieldByName("sSoNaoInformadoClassFiscal").AsString(), "S");
  EXPECT_EQ(P.FieldByName("iPkClassFiscal").AsInteger(), 0);
  DigitaESai(*Selecao, "DbLCBClassFiscal", "8471.30.12", "DBLCBOrigemMaterial");
  EXPECT_EQ(P.FieldByName("sSoNaoInformadoClassFiscal").AsString(), "N");
  Selecao->Close();
  Pesquisa(
      [](TManNCMPorEAN& M) {
        EXPECT_FALSE(M.cdsAlteraNCMPorEAN.Locate("CODIGOPRODUTO", {TValor::Texto("9204")}, 0));
        // Of the six products seeded only 9204 has an NCM, which leaves five.
        EXPECT_EQ(M.cdsAlteraNCMPorEAN.RecordCount(), 5);
      },
      [](TTelaGenerica& S) {
        Clica(S, "CbSoNaoInformadoClassFiscal");
        DriverNCMEAN::Pressiona(Teclas::VK_TAB);
      });
}

}  // namespace
