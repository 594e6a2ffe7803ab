/*
 * Sets up a real server over a test database and builds the region form on top of it. The
 * TServidorRegiao constructor inserts users and rights, logs in and points the global KvAmbiente
 * at its library connection; TTelaRegiao then reads and writes through the Cadastro connection.
 * Both connections are TServidorGravado, which counts the requests it overrides before passing
 * them on. The form's dataset keeps a pointer to Cadastro, so the server object has to outlive the
 * form. The two functions at the end queue handlers for windows that open later.
 */
#include "tests/Lib/controls/TelaRegiaoTeste.h"

#include <cstdio>
#include <stdexcept>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "platform/data/Field.h"
#include "platform/ui/SemJanela.h"
#include "server/core/SenhaUsuario.h"
#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// Counts and records the read before forwarding it, so a read that fails on the server is still in
// Pedidos and Leituras. Count and Continuacao are not kept: a continuation shows up as one more
// entry.
std::string TServidorGravado::AS_GetRecords(const std::string& ProviderName, int Count, bool Continuacao,
                                            const std::string& CommandText, const TParams& Params) {
  ++Pedidos;
  Leituras.push_back({ProviderName, CommandText, Params});
  return TKvSharedConnection::AS_GetRecords(ProviderName, Count, Continuacao, CommandText, Params);
}

// Updates add to Pedidos but leave no entry in Leituras.
std::vector<TErroAplicacao> TServidorGravado::AS_ApplyUpdates(const std::string& ProviderName,
                                                              const std::string& Delta, int MaxErrors) {
  ++Pedidos;
  return TKvSharedConnection::AS_ApplyUpdates(ProviderName, Delta, MaxErrors);
}

TValor TServidorGravado::AS_DataRequest(const std::string& ProviderName, const TValor& Data) {
  ++Pedidos;
  // The null and type tests come before ComoInteiro, so other kinds of data are never read as a
  // number. An Inteiro32 of 1 raises both counters; a 2 raises Pedidos alone.
  if (!Data.EhNulo() && Data.Tipo() == TTipoValor::Inteiro32 && Data.ComoInteiro() == 1) ++Transacoes;
  return TKvSharedConnection::AS_DataRequest(ProviderName, Data);
}

// Params is passed on by reference, so values the base call puts in it reach the caller.
void TServidorGravado::AS_Execute(const std::string& ProviderName, const std::string& CommandText,
                                  TParams& Params) {
  ++Pedidos;
  TKvSharedConnection::AS_Execute(ProviderName, CommandText, Params);
}

namespace {
// Regions by select kind: first and last by code, one key, or all.
extern const DefinicaoModulo DMCadRegiaoTeste{
    .Classe = "TRDMCadRegiao",
    .Transacoes = {{"trRegiao"}},
    .Atualizacoes = {{.Nome = "updRegiao", .Tabela = "REGIAO"}},
    .Queries = {{.Nome = "QRegiao",
                 .Sql = "select R.Pk, R.CodRegiao, R.Descricao, R.Observacao, R.Fk_Empresas, E.Nome as NomeEmpresa\n"
                        "from Regiao R\n"
                        "  left outer join Empresas E on E.Pk = R.Fk_Empresas\n" +
                        CondicaoTipoSelect("Regiao", "R", "CodRegiao", false),
                 .Transacao = "trRegiao",
                 .Atualizacao = "updRegiao"}},
    .Provedores = {{.Nome = "dspCadRegiao", .DataSet = "QRegiao"}},
};

// The tests' module is put ahead of the regular definitions. The catalogue is built on the first
// call and then shared by every TServidorRegiao; it holds pointers, which stay valid because
// DMCadRegiaoTeste has static storage.
const TCatalogoModulos& CatalogoComRegiao() {
  static const TCatalogoModulos Catalogo([] {
    std::vector<const DefinicaoModulo*> D{&DMCadRegiaoTeste};
    for (const DefinicaoModulo* M : CatalogoModulos().Definicoes()) D.push_back(M);
    return D;
  }());
  return Catalogo;
}
}  // namespace

// The rows go in before the connection is made, because the login is checked against them.
// PkUsuario must be the key of Usuario: nothing here compares the two, and a mismatch would leave
// KvAmbiente with a user other than the one logged in.
TServidorRegiao::TServidorRegiao(const std::string& Usuario, const std::string& Senha, int PkUsuario)
    : Servidor({}, CatalogoComRegiao()) {
  // Passwords are stored as hashes, while the constructor and AutorizaCom take them in clear text.
  // The keys follow the user's: user 12 has 112 in USUARIOSPORSISTEMA, 1012 in USUARIOSPOREMPRESA
  // and 312 in FORMSUSUARIO. User 11 has neither a company row nor a form row, only the supervisor
  // mark on 111.
  auto Hash = [](const char* S) { return HashSenhaUsuario(S, 1000); };
  ::Executa(Banco.Banco, {
      "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (10, 110, 'COMUM', '" +
          Hash("COMUM1") + "', 'N')",
      "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA) values (11, 111, 'CHEFE', '" + Hash("CHEFE1") + "')",
      "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (12, 112, 'SEMACESSO', '" +
          Hash("SEM1") + "', 'N')",
      "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (110, 2, 10, 'S')",
      "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO, SUPERVISORSISTEMA)"
      " values (111, 2, 11, 'N', 'S')",
      "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (112, 2, 12, 'S')",
      "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (13, 113, 'CONSULTA', '" +
          Hash("CONS1") + "', 'N')",
      "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (113, 2, 13, 'S')",
      "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (1013, 1, 13)",
      "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (1010, 1, 10)",
      "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (1012, 1, 12)",
      // The schema's own row of the form gives way to the tests' key.
      "delete from FORMS where NOMEINTERNO = 'CadRegiao'",
      "insert into FORMS (PK, FK_SISTEMAS, NOMEINTERNO) values (30, 2, 'CadRegiao')",
      "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
      " values (310, 30, 110, 'S', 'S', 'S', 'S', 'S')",
      "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
      " values (312, 30, 112, 'N', 'N', 'N', 'N', 'N')",
      "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
      " values (313, 30, 113, 'S', 'N', 'N', 'N', 'N')",
  });
  Conexao = Servidor.Conecta();
  // Stops the test at once, before later steps could fail for lack of a session.
  if (!Conexao->Login(Usuario, Senha)) throw std::runtime_error("login de teste recusado");
  // Both modules share the one connection and its login; ChildName selects the module. Conexao is
  // declared before them, so it is destroyed after them.
  Biblioteca.ParentConnection = Conexao.get();
  Biblioteca.ChildName = "DMLib";
  Cadastro.ParentConnection = Conexao.get();
  Cadastro.ChildName = "DMCadRegiao";
  // KvAmbiente is global, so each new TServidorRegiao overwrites these values. System 2 and
  // company 1 are the ones the access rows above refer to.
  TKvAmbiente& A = KvAmbiente();
  A.NumeroSistema = 2;
  A.iPkUsuario = PkUsuario;
  A.NomeUsuario = Usuario;
  A.RemoteServer = &Biblioteca;
  A.ArquivoIni = "TelaRegiaoTeste.ini";
  A.SelecionaEmpresa(1);
}

// RemoteServer points to a member of this object and must not be left behind. Removing the
// settings file keeps one test's choices from reaching the next; a file that was never created is
// no problem, as the result is ignored.
TServidorRegiao::~TServidorRegiao() {
  KvAmbiente().RemoteServer = nullptr;
  std::remove(KvAmbiente().CaminhoArquivoIni().c_str());
}

// The leading :: is required: without it the name would find this method and not the free
// function.
void TServidorRegiao::Executa(const std::vector<std::string>& Comandos) { ::Executa(Banco.Banco, Comandos); }

TLinhas TServidorRegiao::Linhas(const std::string& Sql) { return ::Linhas(Banco.Banco, Sql); }

// With 3 the codes are 10, 20 and 30, which leaves values such as 15 free between them. Keys
// always start at 1, so a second call on the same database would repeat them.
void TServidorRegiao::CriaRegioes(int Quantidade) {
  std::vector<std::string> Comandos;
  for (int I = 1; I <= Quantidade; ++I)
    Comandos.push_back("insert into REGIAO (PK, FK_EMPRESAS, CODREGIAO, DESCRICAO) values (" + std::to_string(I) +
                       ", 1, " + std::to_string(I * 10) + ", 'Região " + std::to_string(I) + "')");
  Executa(Comandos);
}

// Servidor must be logged in already. Controls are created parent first, and the toolbar is given
// the dataset, panel, grid and key field at the end, once they all exist.
TTelaRegiao::TTelaRegiao(TServidorRegiao& Servidor) {
  Form.SetName("CadRegiao");
  Form.SetCaption("Região");
  Form.SetClientWidth(640);
  Form.SetClientHeight(300);
  cdsRegiao.RemoteServer = &Servidor.Cadastro;
  cdsRegiao.ProviderName = "dspCadRegiao";
  // The provider's parameters, as a screen has them before it checks the
  // access right and reaches the server.
  for (const char* Nome : {"TipoSelect", "Pk"}) cdsRegiao.Params.CreateParam(TFieldType::ftInteger, Nome);
  Barra = Cria<TKvToolBar>(&Form, &Form, "KvToolBar");
  Barra->SetAlign(alTop);
  Barra->SetBounds(0, 0, 640, 35);
  BtnGrava = Cria<TBtnGrava>(&Form, Barra, "BtnGrava");
  BtnCancela = Cria<TBtnCancela>(&Form, Barra, "BtnCancela");
  BtnInclue = Cria<TBtnInclue>(&Form, Barra, "BtnInclue");
  BtnAltera = Cria<TBtnAltera>(&Form, Barra, "BtnAltera");
  BtnExclue = Cria<TBtnExclue>(&Form, Barra, "BtnExclue");
  BtnPrimeiro = Cria<TBtnPrimeiro>(&Form, Barra, "BtnPrimeiro");
  BtnAnterior = Cria<TBtnAnterior>(&Form, Barra, "BtnAnterior");
  BtnPosterior = Cria<TBtnPosterior>(&Form, Barra, "BtnPosterior");
  BtnUltimo = Cria<TBtnUltimo>(&Form, Barra, "BtnUltimo");
  BtnImprime = Cria<TBtnImprime>(&Form, Barra, "BtnImprime");
  BtnEdit = Cria<TBtnEdit>(&Form, Barra, "BtnEdit");
  BtnGrid = Cria<TBtnGrid>(&Form, Barra, "BtnGrid");
  BtnAtualiza = Cria<TBtnAtualiza>(&Form, Barra, "BtnAtualiza");
  BtnRetornaRegistro = Cria<TBtnRetornaRegistro>(&Form, Barra, "BtnRetornaRegistro");
  BtnFiltro = Cria<TBtnFiltro>(&Form, Barra, "BtnFiltro");
  // Lays the buttons side by side in the order of Controls(), 31 wide with a gap of 2: the lefts
  // are 2, 35, 68 and so on. The fifteenth starts at 464 and ends at 495, within the 640 of the
  // bar.
  int Esquerda = 2;
  for (TControl* C : Barra->Controls()) {
    C->SetBounds(Esquerda, 2, 31, 31);
    Esquerda += 33;
  }
  PanelDados = Cria<TPanel>(&Form, &Form, "PanelDados");
  PanelDados->SetBounds(0, 35, 640, 265);
  auto* LblCodigo = Cria<TLabel>(&Form, PanelDados, "LblCodigo");
  LblCodigo->SetCaption("Código");
  LblCodigo->SetBounds(8, 12, 60, 16);
  DbECodigo = Cria<TKvDbEditNum>(&Form, PanelDados, "DbECodigo");
  DbECodigo->SetBounds(80, 8, 80, 22);
  DbECodigo->AtribuiPicture("999999");
  DbECodigo->AtribuiDataSource(&dsRegiao);
  DbECodigo->AtribuiDataField("CODREGIAO");
  auto* LblDescricao = Cria<TLabel>(&Form, PanelDados, "LblDescricao");
  LblDescricao->SetCaption("Descrição");
  LblDescricao->SetBounds(8, 42, 70, 16);
  DbEDescricao = Cria<TKvDbEditChar>(&Form, PanelDados, "DbEDescricao");
  DbEDescricao->SetBounds(80, 38, 360, 22);
  DbEDescricao->AtribuiDataSource(&dsRegiao);
  DbEDescricao->AtribuiDataField("DESCRICAO");
  Grid = Cria<TKvDbGrid>(&Form, &Form, "GrdRegiao");
  // The grid takes the same rectangle as PanelDados, below the toolbar.
  Grid->SetBounds(0, 35, 640, 265);
  Grid->SetDataSource(&dsRegiao);
  auto* Coluna = Grid->AdicionaColuna("CODREGIAO");
  Coluna->Title = "Código";
  Coluna->Width = 80;
  Coluna = Grid->AdicionaColuna("DESCRICAO");
  Coluna->Title = "Descrição";
  Coluna->Width = 360;
  Barra->SetDataSet(&cdsRegiao);
  Barra->SetPanelDados(PanelDados);
  Barra->SetGrid(Grid);
  Barra->SetCampoChave(DbECodigo);
  Barra->SetGenerator("G_REGIAO");
}

TTelaRegiao::~TTelaRegiao() {
  // The controls go before the dataset and its data source.
  while (!Form.Components().empty()) delete Form.Components().back();
}

// Reads the toolbar's own search list, not cdsRegiao, so it can show codes of records the form has
// not loaded. A list that is not open gives an empty vector.
std::vector<int> TTelaRegiao::CodigosDaLista() {
  std::vector<int> R;
  TKvClientDataSet& Lista = Barra->ListaPesquisa();
  if (!Lista.Active()) return R;
  for (int I = 1; I <= Lista.RecordCount(); ++I)
    Lista.LeRegistro(I, [&] { R.push_back(Lista.FieldByName("CODREGIAO").AsInteger()); });
  return R;
}

// Returns 0 when the dataset is closed or empty; CriaRegioes starts at 10, so 0 cannot be mistaken
// for one of its codes. Active() is tested first, so a closed dataset is not asked for its rows.
int TTelaRegiao::Codigo() const {
  return cdsRegiao.Active() && !cdsRegiao.IsEmpty() ? cdsRegiao.FieldByName("CODREGIAO").AsInteger() : 0;
}

// Call it before the action that opens the window. The handler fires the window's timer by hand,
// so the test does not wait for real time to pass.
void AguardaAtualizacao(TDriverSemJanela& Janelas) {
  Janelas.QuandoAbrir([](TCustomForm& Form) { TDriverSemJanela::Procura<TTimer>(Form, "Timer")->Dispara(); });
}

// Queues one handler for each window, in the order they open: the dialog with the link, then the
// one asking for name and password.
void AutorizaCom(TDriverSemJanela& Janelas, const std::string& Usuario, const std::string& Senha) {
  using Driver = TDriverSemJanela;
  Janelas.QuandoAbrir([](TCustomForm& Form) { Driver::Clica(*Driver::Procura<TLabel>(Form, "LbAutorizacao")); });
  // Name and password are captured by value because the handler runs after AutorizaCom has
  // returned.
  Janelas.QuandoAbrir([Usuario, Senha](TCustomForm& Form) {
    // The click moves the focus, and Digita types into the control in focus.
    Driver::Clica(*Driver::Procura<TControl>(Form, "EdNomeUsuario"));
    Driver::Digita(Usuario);
    Driver::Clica(*Driver::Procura<TControl>(Form, "EdSenha"));
    Driver::Digita(Senha);
    Driver::Clica(*Driver::Procura<TButton>(Form, "BtnOk"));
  });
}
