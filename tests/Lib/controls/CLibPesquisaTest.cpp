// The search dialog behind the record toolbar's search button, against a
// real server on 127.0.0.1: the clauses of each way to compare, the filter
// expression, the search query the server receives (values always bound),
// the filters' editing and the key chosen.
#include "Lib/controls/CLibPesquisa.h"
#include "platform/funcoes/PesquisaSql.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <tuple>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibComboBox.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibListBox.h"
#include "Lib/controls/CLibRadioGroup.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/KvModelagemDinamica.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/PedidoPesquisa.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Cores.h"
#include "platform/ui/SemJanela.h"
#include "server/modules/Modulos.h"
#include "tests/Lib/controls/TelaRegiaoTeste.h"
#include "tests/Lib/core/SessaoCliente.h"

namespace {

using Driver = TDriverSemJanela;

// Production expenses by select kind, one key or all, served under the
// name of another module.
const DefinicaoModulo DMDespesasTeste{
    .Classe = "TRDMCadMotivoParadaProducao",
    .Transacoes = {{"trDespesas"}},
    .Atualizacoes = {{.Nome = "updDespesas", .Tabela = "OUTRASDESPESASPRODUCAO"}},
    .Queries = {{.Nome = "QDespesas",
                 .Sql = "select D.Pk, D.Documento, D.Descricao, D.Data, D.Quantidade\n"
                        "from OutrasDespesasProducao D\n"
                        "where (:TipoSelect = 3 and D.Pk = :Pk) or :TipoSelect = 4\n"
                        "order by D.Pk",
                 .Transacao = "trDespesas",
                 .Atualizacao = "updDespesas"}},
    .Provedores = {{.Nome = "dspDespesas", .DataSet = "QDespesas"}},
};

// The tools, read without a WHERE part.
const DefinicaoModulo DMFerramentasPesquisaTeste{
    .Classe = "TRDMCadFerramentas",
    .Transacoes = {{"trFerramentas"}},
    .Atualizacoes = {{.Nome = "updFerramentas", .Tabela = "FERRAMENTAS"}},
    .Queries = {{.Nome = "QFerramentas",
                 .Sql = "select Pk, Codigo, Descricao from Ferramentas order by Codigo",
                 .Transacao = "trFerramentas",
                 .Atualizacao = "updFerramentas"}},
    .Provedores = {{.Nome = "dspFerramentas", .DataSet = "QFerramentas"}},
};

const TCatalogoModulos& CatalogoTeste() {
  static const TCatalogoModulos Catalogo = [] {
    std::vector<const DefinicaoModulo*> Definicoes{&DMDespesasTeste, &DMFerramentasPesquisaTeste};
    for (const DefinicaoModulo* D : CatalogoModulos().Definicoes()) Definicoes.push_back(D);
    return TCatalogoModulos(Definicoes);
  }();
  return Catalogo;
}

// A form with the toolbar, its search button and the dataset of a module;
// the library module's reads are recorded.
struct TTelaPesquisa {
  TTelaPesquisa(const char* Modulo, const char* Provedor, const std::string& Campos) {
    Biblioteca.ParentConnection = &DMClient()->SCGeralLoja;
    Biblioteca.ChildName = "DMLib";
    Anterior = KvAmbiente().RemoteServer;
    KvAmbiente().RemoteServer = &Biblioteca;
    Cadastro.ParentConnection = &DMClient()->SCGeralLoja;
    Cadastro.ChildName = Modulo;
    Form.SetName("CadPesquisaTeste");
    Form.SetCaption("Pesquisa Teste");
    cds.RemoteServer = &Cadastro;
    cds.ProviderName = Provedor;
    cds.FetchParams();
    Barra = Cria<TKvToolBar>(&Form, &Form, "KvToolBar");
    BtnPesquisa = Cria<TBtnPesquisa>(&Form, Barra, "BtnPesquisa");
    Painel = Cria<TPanel>(&Form, &Form, "PanelDados");
    Barra->SetDataSet(&cds);
    Barra->SetPanelDados(Painel);
    Barra->SetCamposPesquisa(Campos);
  }
  ~TTelaPesquisa() {
    while (!Form.Components().empty()) delete Form.Components().back();
    KvAmbiente().RemoteServer = Anterior;
  }
  // The searches the form's provider received (the dialog's first, empty read apart); none
  // went through the library module (where the user fields' definitions are read).
  std::vector<TServidorGravado::TLeitura> Pesquisas() const {
    for (const auto& L : Biblioteca.Leituras)
      EXPECT_TRUE(L.Params.FindParam("PesquisaFiltro01") == nullptr &&
                  Utf8::Maiusculas(L.Comando).find("FROM FINALIDADECAMPOSMD") == std::string::npos)
          << L.Comando;
    std::vector<TServidorGravado::TLeitura> R;
    for (const auto& L : Cadastro.Leituras)
      if (EhPedidoPesquisa(L.Comando))
        if (const TPedidoPesquisa P = DecodificaPedidoPesquisa(L.Comando);
            P.Tipo == TPedidoPesquisa::TTipo::Pesquisa && !P.Vazio)
          R.push_back(L);
    return R;
  }

  TServidorGravado Biblioteca, Cadastro;
  IAppServer* Anterior;
  TForm Form{nullptr};
  TKvClientDataSet cds;
  TKvToolBar* Barra;
  TBtnPesquisa* BtnPesquisa;
  TPanel* Painel;
};

// The select the server builds for a search read (PesquisaServidor.cpp), from
// the module's own query with the kinds of its columns.
TSelectPesquisa SelectDoServidor(const TServidorGravado::TLeitura& L, const std::string& Sql,
                                 const std::vector<std::pair<TTipoColunaPesquisa, bool>>& Tipos,
                                 const std::optional<TFinalidadePesquisa>& Finalidade = std::nullopt,
                                 const std::vector<TCampoUsuarioPesquisa>& Usuario = {}) {
  std::vector<TColunaPesquisa> Itens = ItensDaPesquisa(Sql);
  for (size_t I = 0; I < Itens.size() && I < Tipos.size(); ++I) std::tie(Itens[I].Tipo, Itens[I].Caracteres) = Tipos[I];
  return MontaSelectPesquisa(Sql, DecodificaPedidoPesquisa(L.Comando), Itens, Finalidade, Usuario, L.Params);
}

constexpr std::pair<TTipoColunaPesquisa, bool> Numero{TTipoColunaPesquisa::Numero, false},
    Texto{TTipoColunaPesquisa::Texto, true}, Data{TTipoColunaPesquisa::Data, false};
const std::vector<std::pair<TTipoColunaPesquisa, bool>> TiposDespesas{Numero, Texto, Texto, Data, Numero};

// What one search showed.
struct TResultado {
  std::vector<int> Pks;
  std::string Caption;
};

std::vector<int> Chaves(TClientDataSet& D) {
  std::vector<int> R;
  if (!D.Active()) return R;
  for (int I = 1; I <= D.RecordCount(); ++I) D.LeRegistro(I, [&] { R.push_back(D.FieldByName("PK").AsInteger()); });
  std::sort(R.begin(), R.end());
  return R;
}

// Advanced mode with one fresh filter.
void Recomeca(TLibPesquisa& P) {
  if (P.CBAvancada->Checked()) Driver::Clica(*P.CBAvancada);
  Driver::Clica(*P.CBAvancada);
}

void DigitaValor(TLibPesquisa& P, const std::string& Valor) {
  Driver::Clica(*P.ECPesquisa);
  P.ECPesquisa->SelectAll();
  Driver::Digita(Valor);
}

void Seleciona(TLibPesquisa& P, int Campo, const std::string& Valor, int Modo, bool IgnoraCaixa) {
  P.LBCampos->SetItemIndex(Campo);
  P.ECPesquisa->SetText(Valor);
  P.RGModoPesquisa->AtribuiItemIndex(Modo);
  P.CBIgnoraCaixa->SetChecked(IgnoraCaixa);
}

class PesquisaBase : public ::testing::Test {
protected:
  static void TearDownTestSuite() { Sessao.reset(); }
  static void Prepara(const std::vector<std::string>& Comandos) {
    Sessao = std::make_unique<TSessaoCliente>(CatalogoTeste());
    Sessao->Executa(Comandos);
  }

  // Opens the dialog, runs Acao on it and closes it; answers the dialog.
  TLibPesquisa& Abre(TTelaPesquisa& Tela, const std::function<void(TLibPesquisa&)>& Acao) {
    Janelas.QuandoAbrir([&](TCustomForm& F) { Acao(dynamic_cast<TLibPesquisa&>(F)); });
    Tela.BtnPesquisa->Click();
    return *Tela.BtnPesquisa->Pesquisa();
  }

  static std::unique_ptr<TSessaoCliente> Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};
std::unique_ptr<TSessaoCliente> PesquisaBase::Sessao;

const char* const CamposDespesas = "D.Documento|Documento;Descricao|Descrição;Data|Data;Quantidade|Quantidade;";

class Pesquisa : public PesquisaBase {
protected:
  static void SetUpTestSuite() {
    Prepara({
        "insert into OUTRASDESPESASPRODUCAO (PK, DOCUMENTO, DESCRICAO, DATA, QUANTIDADE)"
        " values (1, 'NF-1', 'Frete', '2023-02-01', 10.5)",
        "insert into OUTRASDESPESASPRODUCAO (PK, DOCUMENTO, DESCRICAO, DATA, QUANTIDADE)"
        " values (2, '', 'frete urgente', '2023-03-15', 2)",
        "insert into OUTRASDESPESASPRODUCAO (PK, DOCUMENTO, DESCRICAO, DATA, QUANTIDADE)"
        " values (3, null, 'D''Ávila', '2022-01-02', 105)",
        "insert into OUTRASDESPESASPRODUCAO (PK, DOCUMENTO, DESCRICAO, DATA, QUANTIDADE)"
        " values (4, 'NF-4', 'Outros', null, 0)",
    });
  }
  TTelaPesquisa Tela{"DMCadMotivoParadaProducao", "dspDespesas", CamposDespesas};
};

TEST_F(Pesquisa, ClausulasPorModoETipoDeCampo) {
  const struct {
    int Campo;
    const char* Valor;
    int Modo;
    bool IgnoraCaixa;
    std::vector<int> Pks;
    const char* Clausula;  // empty: no query reaches the server
    TValor Parametro;
  } Casos[] = {
      {0, "", 0, true, {2, 3}, "(Upper(D.Documento) = :PesquisaFiltro01 or Upper(D.Documento) is null )",
       TValor::Texto("")},
      {1, "frete", 1, true, {1, 2}, "Upper(D.Descricao) like :PesquisaFiltro01", TValor::Texto("FRETE%")},
      {1, "frete", 1, false, {2}, "D.Descricao like :PesquisaFiltro01", TValor::Texto("frete%")},
      {1, "URGENTE", 2, true, {2}, "Upper(D.Descricao) like :PesquisaFiltro01", TValor::Texto("%URGENTE%")},
      {1, "d'ávila", 0, true, {3}, "Upper(D.Descricao) = :PesquisaFiltro01", TValor::Texto("D'ÁVILA")},
      {3, "10,5", 0, true, {1}, "D.Quantidade = :PesquisaFiltro01", TValor::Decimal(TDecimal(105, 1))},
      {3, "10,5", 1, true, {1}, "D.Quantidade = :PesquisaFiltro01", TValor::Decimal(TDecimal(105, 1))},
      {3, "5", 4, true, {1, 3}, "D.Quantidade > :PesquisaFiltro01", TValor::Decimal(TDecimal(5, 0))},
      {3, "", 0, true, {}, "(D.Quantidade is null )", TValor()},
      {3, "10x5", 0, true, {}, "", TValor()},
      {2, "01.02.2023", 0, true, {1}, "D.Data = :PesquisaFiltro01", TValor::Data(EncodeDate(2023, 2, 1))},
      {2, "01.02.2023", 6, true, {3}, "D.Data < :PesquisaFiltro01", TValor::Data(EncodeDate(2023, 2, 1))},
      {2, "01.02.2023", 1, true, {}, "D.Data like :PesquisaFiltro01", TValor::Texto("01.02.2023%")},
      {2, "32.13.2023", 0, true, {}, "D.Data = :PesquisaFiltro01", TValor::Data(0)},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Valor) + " mode " + std::to_string(C.Modo));
    const size_t Antes = Tela.Pesquisas().size();
    const size_t Mensagens = Roteiro.Mostradas().size();
    TResultado R;
    Abre(Tela, [&](TLibPesquisa& P) {
      Seleciona(P, C.Campo, C.Valor, C.Modo, C.IgnoraCaixa);
      Driver::Clica(*P.BtnPesquisa);
      R = {Chaves(P.cdsPesquisa), P.Caption()};
      P.BtnCancelar->Click();
    });
    EXPECT_EQ(R.Pks, C.Pks);
    EXPECT_EQ(R.Caption, "Pesquisa - " + std::to_string(C.Pks.size()) + " registro(s) encontrado(s)");
    EXPECT_EQ(Roteiro.Mostradas().size() - Mensagens, C.Pks.empty() ? 1u : 0u);
    if (C.Pks.empty()) {
      EXPECT_EQ(Roteiro.Textos().back(), "Nenhuma ocorrência encontrada.");
    }
    const auto Pesquisas = Tela.Pesquisas();
    if (*C.Clausula == 0) {
      EXPECT_EQ(Pesquisas.size(), Antes);
      continue;
    }
    ASSERT_EQ(Pesquisas.size(), Antes + 1);
    const auto& L = Pesquisas.back();
    const std::string Sql = SelectDoServidor(L, DMDespesasTeste.Queries[0].Sql, TiposDespesas).Sql;
    EXPECT_NE(Sql.find("where (" + std::string(C.Clausula) + ") and ((:TipoSelect = 3"), std::string::npos) << Sql;
    EXPECT_EQ(L.Comando.find(':'), std::string::npos) << L.Comando;
    if (*C.Valor) {
      EXPECT_EQ(L.Comando.find(C.Valor), std::string::npos) << L.Comando;
    }
    const TParam* P = L.Params.FindParam("PesquisaFiltro01");
    if (C.Parametro.EhNulo()) {
      EXPECT_EQ(P, nullptr);
      continue;
    }
    ASSERT_NE(P, nullptr);
    EXPECT_EQ(P->Value, C.Parametro);
    ASSERT_NE(L.Params.FindParam("TipoSelect"), nullptr);
    EXPECT_EQ(L.Params.FindParam("TipoSelect")->Value, TValor::Inteiro32(4));
  }
  EXPECT_EQ(Tela.BtnPesquisa->Pesquisa()->Captions(),
            (std::vector<std::string>{"Documento", "Descrição", "Data", "Quantidade"}));
}

TEST_F(Pesquisa, ExpressaoDosFiltros) {
  const struct {
    const char* Expressao;
    std::vector<int> Pks;
    const char* Condicao;  // empty: refused without a query
  } Casos[] = {
      {"[Filtro01] or [Filtro02]", {1, 2},
       "where (Upper(D.Documento) = :PesquisaFiltro01 or D.Quantidade = :PesquisaFiltro02) and ((:TipoSelect"},
      {"[Filtro01] and not [Filtro02]", {1}, "where (Upper(D.Documento) = :PesquisaFiltro01 and not D.Quantidade"},
      {"not ([filtro01] OR [Filtro02])", {4}, "where (not (Upper(D.Documento) = :PesquisaFiltro01 or D.Quantidade"},
      {"[Filtro01] or 1=1", {}, ""},
      {"[Filtro01] xor [Filtro02]", {}, ""},
      {"[Filtro01]; delete from OUTRASDESPESASPRODUCAO", {}, ""},
      {"([Filtro01] or [Filtro02]", {}, ""},
      {"[Filtro01] or [Filtro03]", {}, ""},
      {"[Filtro01] [Filtro02]", {}, ""},
      {"[Filtro01] or", {}, ""},
      {"[Filtro01] or '[Filtro02]'", {}, ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Expressao);
    const size_t Antes = Tela.Pesquisas().size();
    std::vector<int> Pks;
    Abre(Tela, [&](TLibPesquisa& P) {
      if (!P.CBAvancada->Checked()) Driver::Clica(*P.CBAvancada);
      if (P.cdsFiltros.RecordCount() < 2) {
        Seleciona(P, 0, "nf-1", 0, true);
        Driver::Clica(*P.BtnAdicionaFiltro);
        Seleciona(P, 3, "2", 0, true);
      }
      P.ECFiltros->SetText(C.Expressao);
      Driver::Clica(*P.BtnPesquisa);
      Pks = Chaves(P.cdsPesquisa);
      P.BtnCancelar->Click();
    });
    EXPECT_EQ(Pks, C.Pks);
    const auto Pesquisas = Tela.Pesquisas();
    if (*C.Condicao == 0) {
      EXPECT_EQ(Pesquisas.size(), Antes);
      EXPECT_EQ(Roteiro.Textos().back(), "Nenhuma ocorrência encontrada.");
      continue;
    }
    ASSERT_EQ(Pesquisas.size(), Antes + 1);
    const std::string Sql = SelectDoServidor(Pesquisas.back(), DMDespesasTeste.Queries[0].Sql, TiposDespesas).Sql;
    EXPECT_NE(Sql.find(C.Condicao), std::string::npos) << Sql;
    EXPECT_EQ(Pesquisas.back().Comando.find("nf-1"), std::string::npos);
    EXPECT_EQ(Pesquisas.back().Comando.find("NF-1"), std::string::npos);
  }
}

TEST_F(Pesquisa, RemoveFiltroRenumera) {
  const struct {
    int Removido;
    const char* Expressao;
    std::vector<std::string> Valores;  // of the filters left, in order
    int Mostrado;
  } Casos[] = {
      {1, "[Filtro01] and [Filtro02]", {"b", "c"}, 1},
      {2, "[Filtro01] and [Filtro02]", {"a", "c"}, 2},
      {3, "[Filtro01] and [Filtro02]", {"a", "b"}, 2},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Removido);
    std::string Expressao, Mostrado;
    std::vector<std::string> Combo, Valores;
    Abre(Tela, [&](TLibPesquisa& P) {
      Recomeca(P);
      DigitaValor(P, "a");
      Driver::Clica(*P.BtnAdicionaFiltro);
      DigitaValor(P, "b");
      Driver::Clica(*P.BtnAdicionaFiltro);
      DigitaValor(P, "c");
      EXPECT_EQ(P.ECFiltros->Text(), "[Filtro01] and [Filtro02] and [Filtro03]");
      Driver::Clica(*P.CBFiltros);  // the value typed is kept as the focus leaves
      P.CBFiltros->SetItemIndex(C.Removido - 1);
      P.CBFiltros->OnChange(P.CBFiltros);
      Driver::Clica(*P.BtnRemoveFiltro);
      Expressao = P.ECFiltros->Text();
      Combo = P.CBFiltros->Items();
      Mostrado = P.ECPesquisa->Text();
      for (P.cdsFiltros.First(); !P.cdsFiltros.Eof(); P.cdsFiltros.Next())
        Valores.push_back(P.cdsFiltros.FieldByName("Expressao").AsString());
      EXPECT_EQ(P.CBFiltros->ItemIndex(), C.Mostrado - 1);
      P.BtnCancelar->Click();
    });
    EXPECT_EQ(Expressao, C.Expressao);
    EXPECT_EQ(Combo, (std::vector<std::string>{"Filtro01", "Filtro02"}));
    EXPECT_EQ(Valores, C.Valores);
    EXPECT_EQ(Mostrado, C.Valores[static_cast<size_t>(C.Mostrado - 1)]);
  }
  Abre(Tela, [&](TLibPesquisa& P) {
    Recomeca(P);
    Driver::Clica(*P.BtnRemoveFiltro);
    EXPECT_EQ(P.ECFiltros->Text(), "[Filtro01]");
    P.BtnCancelar->Click();
  });
  EXPECT_EQ(Roteiro.Textos().back(), "Filtro não pode ser eliminado.");
}

TEST_F(Pesquisa, TokensDoFiltroFicamInteiros) {
  Abre(Tela, [&](TLibPesquisa& P) {
    Recomeca(P);
    Driver::Clica(*P.BtnAdicionaFiltro);
    TLibEditFiltros& E = *P.ECFiltros;
    ASSERT_EQ(E.Text(), "[Filtro01] and [Filtro02]");
    Driver::Clica(E);
    const struct {
      int Cursor;
      uint16_t Tecla;
      TShiftState Shift;
      const char* Texto;
      int SelStart, SelLength;
    } Teclas[] = {
        {3, Teclas::VK_RIGHT, 0, "[Filtro01] and [Filtro02]", 0, 10},   // into a token: all of it
        {0, Teclas::VK_DELETE, 0, "[Filtro01] and [Filtro02]", 0, 0},  // right before a token
        {11, Teclas::VK_BACK, 0, "[Filtro01]and [Filtro02]", 10, 0},
        {10, Teclas::VK_BACK, 0, "[Filtro01]and [Filtro02]", 10, 0},   // right after a token
        {0, 'V', ssCtrl, "[Filtro01]and [Filtro02]", 0, 0},
    };
    for (const auto& T : Teclas) {
      SCOPED_TRACE(std::to_string(T.Cursor) + "/" + std::to_string(T.Tecla));
      E.SetSelStart(T.Cursor);
      E.SetSelLength(0);
      Driver::Pressiona(T.Tecla, T.Shift);
      EXPECT_EQ(E.Text(), T.Texto);
      EXPECT_EQ(E.SelStart(), T.SelStart);
      EXPECT_EQ(E.SelLength(), T.SelLength);
    }
    // Typing over a selected token is refused; Left only clears the selection.
    E.SetSelStart(14);
    E.SelecionaTokenNoCursor();
    EXPECT_EQ(E.SelLength(), 0);  // right before it
    E.SetSelStart(15);
    E.SelecionaTokenNoCursor();
    EXPECT_EQ(E.SelStart(), 14);
    EXPECT_EQ(E.SelLength(), 10);
    EXPECT_EQ(P.CBFiltros->ItemIndex(), 1);
    Driver::Digita("x");
    EXPECT_EQ(E.Text(), "[Filtro01]and [Filtro02]");
    Driver::Pressiona(Teclas::VK_LEFT);
    EXPECT_EQ(E.SelLength(), 0);
    EXPECT_EQ(E.SelStart(), 14);
    // Delete on a selected token removes its filter.
    E.SetSelStart(20);
    E.SelecionaTokenNoCursor();
    Driver::Pressiona(Teclas::VK_DELETE);
    EXPECT_EQ(E.Text(), "[Filtro01]");
    EXPECT_EQ(P.cdsFiltros.RecordCount(), 1);
    P.BtnCancelar->Click();
  });
}

TEST_F(Pesquisa, ConfirmaPosicionaOFormNaChave) {
  Tela.cds.AbrePorTipoSelect(2, 1, false);
  ASSERT_EQ(Tela.cds.Pk(), 1);
  bool Desligada = false;
  Tela.BtnPesquisa->OnAfterClick = [&](TComponent*) { Desligada = true; };
  Abre(Tela, [&](TLibPesquisa& P) {
    EXPECT_FALSE(P.LblFiltroAtivado->Visible());
    Seleciona(P, 1, "outros", 0, true);
    P.FocusControl(P.ECPesquisa);
    Driver::Pressiona(Teclas::VK_RETURN);  // searches
    EXPECT_EQ(P.ActiveControl(), P.GridResultado);
    Driver::Pressiona(Teclas::VK_RETURN);  // confirms
  });
  EXPECT_TRUE(Desligada);
  EXPECT_EQ(Tela.cds.Pk(), 4);
  // Esc closes without a key: the form stays where it is.
  Abre(Tela, [&](TLibPesquisa& P) {
    EXPECT_EQ(P.LBCampos->ItemIndex(), 1);  // the field chosen last time
    Driver::Clica(*P.BtnPesquisa);
    Driver::Pressiona(Teclas::VK_ESCAPE);
  });
  EXPECT_EQ(Tela.BtnPesquisa->Pesquisa()->PkEscolhida(), 0);
  EXPECT_EQ(Tela.cds.Pk(), 4);
}

TEST_F(Pesquisa, OrdemDoResultadoEFiltroAtivado) {
  auto* BtnFiltro = Cria<TBtnFiltro>(&Tela.Form, Tela.Barra, "BtnFiltro");
  BtnFiltro->OnTemFiltro = [](TComponent*, bool& Filtrado) { Filtrado = true; };
  Abre(Tela, [&](TLibPesquisa& P) {
    EXPECT_TRUE(P.LblFiltroAtivado->Visible());
    EXPECT_EQ(P.LblFiltroAtivado->Font()->Color(), clRed);
    Seleciona(P, 3, "0", 5, true);  // every quantity >= 0
    Driver::Clica(*P.BtnPesquisa);
    auto& Colunas = P.GridResultado->Columns();
    ASSERT_EQ(Colunas.size(), 4u);
    EXPECT_EQ(Colunas[0]->CorTitulo, clBlue);
    EXPECT_EQ(P.cdsPesquisa.IndexFieldNames(), "DOCUMENTO");
    Driver::Pressiona('O', ssCtrl);
    EXPECT_EQ(Colunas[0]->CorTitulo, clBlack);
    EXPECT_EQ(Colunas[1]->CorTitulo, clBlue);
    EXPECT_EQ(P.cdsPesquisa.IndexFieldNames(), "DESCRICAO");
    P.LBCampos->SetItemIndex(3);
    P.LBCampos->Click();
    EXPECT_EQ(P.cdsPesquisa.IndexFieldNames(), "QUANTIDADE");
    P.cdsPesquisa.First();
    EXPECT_EQ(P.cdsPesquisa.FieldByName("PK").AsInteger(), 4);
    Driver::Pressiona('o', ssCtrl);  // after the last, the first
    EXPECT_EQ(P.cdsPesquisa.IndexFieldNames(), "DOCUMENTO");
    P.BtnCancelar->Click();
  });
}

// The user-defined fields of the tools are offered as columns and found by.
class PesquisaCamposUsuario : public PesquisaBase {
protected:
  static void SetUpTestSuite() {
    Prepara({
        "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, CODIGO, NOMECAMPO, DESCRICAO, FK_TIPOCAMPO, TABORDER, CRIA,"
        " CAMPO, TAMANHOCARACTER) values (301, 3, 1, 'COR', 'Cor', 1, 1, 'S', 'MODELAGEMDINAMICA', 15)",
        "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, CODIGO, NOMECAMPO, DESCRICAO, FK_TIPOCAMPO, TABORDER, CRIA,"
        " CAMPO) values (302, 3, 2, 'PESO', 'Peso', 2, 2, 'S', 'MODELAGEMDINAMICA')",
        "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, CODIGO, NOMECAMPO, DESCRICAO, FK_TIPOCAMPO, TABORDER, CRIA,"
        " CAMPO) values (303, 3, 3, 'OCULTO', 'Oculto', 2, 3, 'N', 'MODELAGEMDINAMICA')",
        "insert into FERRAMENTAS (PK, CODIGO, DESCRICAO) values (1, 10, 'Torno')",
        "insert into FERRAMENTAS (PK, CODIGO, DESCRICAO) values (2, 20, 'Fresa')",
        "insert into FERRAMENTAS (PK, CODIGO, DESCRICAO) values (3, 30, 'Prensa')",
        "insert into MD_FERRAMENTAS (FK_FERRAMENTAS, FK_CAMPOSMD, CARACTER) values (1, 301, 'Azul')",
        "insert into MD_FERRAMENTAS (FK_FERRAMENTAS, FK_CAMPOSMD, CARACTER) values (2, 301, 'azul claro')",
        "insert into MD_FERRAMENTAS (FK_FERRAMENTAS, FK_CAMPOSMD, NUMERICO) values (1, 302, 2.5)",
        "insert into MD_FERRAMENTAS (FK_FERRAMENTAS, FK_CAMPOSMD, NUMERICO) values (3, 302, 7)",
    });
  }
  void SetUp() override {
    Modelagem = new TKvModelagemDinamica(&Tela.Form);
    Modelagem->SetFinalidade(3);
    Modelagem->SetParentCampos(Tela.Painel);
    Modelagem->CriaCampos(0);
    Tela.Barra->SetModelagemDinamica(Modelagem);
  }
  TTelaPesquisa Tela{"DMCadFerramentas", "dspFerramentas", "Codigo|Código;Descricao|Descrição;"};
  TKvModelagemDinamica* Modelagem = nullptr;
};

TEST_F(PesquisaCamposUsuario, OfereceEPesquisaPelosCampos) {
  const struct {
    int Campo;
    const char* Valor;
    int Modo;
    std::vector<int> Pks;
    const char* Clausula;
  } Casos[] = {
      {2, "azul", 1, {1, 2},
       "where Upper((Select Cast(MD.Caracter as VarChar(15)) From MD_FERRAMENTAS MD where MD.FK_CamposMD ="
       " :PesquisaCampo301 and FERRAMENTAS.Pk = MD.FK_FERRAMENTAS)) like :PesquisaFiltro01 order by Codigo"},
      {3, "2,5", 0, {1},
       "where (Select MD.Numerico From MD_FERRAMENTAS MD where MD.FK_CamposMD = :PesquisaCampo302 and"
       " FERRAMENTAS.Pk = MD.FK_FERRAMENTAS) = :PesquisaFiltro01 order by Codigo"},
      {1, "prensa", 0, {3}, "where Upper(Descricao) = :PesquisaFiltro01 order by Codigo"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Valor);
    std::vector<int> Pks;
    Abre(Tela, [&](TLibPesquisa& P) {
      Seleciona(P, C.Campo, C.Valor, C.Modo, true);
      Driver::Clica(*P.BtnPesquisa);
      Pks = Chaves(P.cdsPesquisa);
      P.BtnCancelar->Click();
    });
    EXPECT_EQ(Pks, C.Pks);
    const auto Pesquisas = Tela.Pesquisas();
    ASSERT_FALSE(Pesquisas.empty());
    const auto& L = Pesquisas.back();
    EXPECT_EQ(DecodificaPedidoPesquisa(L.Comando).Extras, (std::vector<std::string>{"COR", "PESO"}));
    const TSelectPesquisa Select =
        SelectDoServidor(L, DMFerramentasPesquisaTeste.Queries[0].Sql, {Numero, Numero, Texto},
                         TFinalidadePesquisa{"MD_FERRAMENTAS", "FERRAMENTAS", "FK_FERRAMENTAS"},
                         {{"COR", 301, TTipoColunaPesquisa::Texto, 15}, {"PESO", 302, TTipoColunaPesquisa::Numero}});
    EXPECT_NE(Select.Sql.find(C.Clausula), std::string::npos) << Select.Sql;
    EXPECT_NE(std::find(Select.Valores.begin(), Select.Valores.end(),
                        std::pair<std::string, TValor>{"PesquisaCampo302", TValor::Inteiro32(302)}),
              Select.Valores.end());
  }
  TLibPesquisa& P = *Tela.BtnPesquisa->Pesquisa();
  EXPECT_EQ(P.Captions(), (std::vector<std::string>{"Código", "Descrição", "Cor", "Peso"}));
  EXPECT_EQ(P.NomesCampos(), (std::vector<std::string>{"CODIGO", "DESCRICAO", "COR", "PESO"}));
  ASSERT_EQ(P.GridResultado->Columns().size(), 4u);
  EXPECT_EQ(P.GridResultado->Columns()[3]->Title, "Peso");
}

TEST(JuntaCondicaoPesquisa, AchaOWherePrincipal) {
  const struct {
    const char* Sql;
    const char* Esperado;
  } Casos[] = {
      {"select A.Pk from A where A.X = 1", "select A.Pk from A where (C) and (A.X = 1)"},
      {"select A.Pk from A", "select A.Pk from A where C"},
      {"select A.Pk from A order by A.Pk", "select A.Pk from A where C order by A.Pk"},
      {"select A.Pk, count(*) from A group by A.Pk", "select A.Pk, count(*) from A where C group by A.Pk"},
      {"select A.Pk from A where A.X = 1 or A.Y = 2 order by 1",
       "select A.Pk from A where (C) and (A.X = 1 or A.Y = 2) order by 1"},
      {"select A.Pk from (select Pk from B where B.Z = 0) A",
       "select A.Pk from (select Pk from B where B.Z = 0) A where C"},
      {"select A.Pk from A left join B on B.Pk = (select max(Pk) from B where Q = 1)",
       "select A.Pk from A left join B on B.Pk = (select max(Pk) from B where Q = 1) where C"},
      {"select A.Pk from A where A.N <> 'a where (b'", "select A.Pk from A where (C) and (A.N <> 'a where (b')"},
      {"select A.Pk from A /* where */ where A.N = 'it''s'",
       "select A.Pk from A /* where */ where (C) and (A.N = 'it''s')"},
      {"select (select first 1 X from B where B.Pk = A.Pk) as X from A",
       "select (select first 1 X from B where B.Pk = A.Pk) as X from A where C"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Sql);
    EXPECT_EQ(JuntaCondicaoPesquisa(C.Sql, "C"), C.Esperado);
  }
}

}  // namespace
