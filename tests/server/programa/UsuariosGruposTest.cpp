// The users' and groups' modules over the protocol: a user and a group saved
// with every level of their rights in one apply and read back, a form row's
// components deleted with it, the joined texts with their blank, no password
// in the users' packet, and their writes refused to any session whose user
// is not a general supervisor.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/data/CodificacaoPacote.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "server/core/SenhaUsuario.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

constexpr const char* SenhaSupervisorSistema = "Sistema1";
constexpr const char* MensagemSoSupervisor = "Somente o supervisor geral pode alterar usuários e grupos.";

// Forms 901 and 902 of system 2, component 911, routine 921, layout 931,
// group 60; SUPSISTEMA (70) supervises system 2 but is no general supervisor.
std::vector<std::string> DireitosDeTeste() {
  return {"insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)"
          " values (901, 2, 'S', 'Cadastro Um', 'CadTesteUm')",
          "insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)"
          " values (902, 2, 'N', 'Consulta Dois', 'ConTesteDois')",
          "insert into COMPONENTES (PK, NOMEEXTERNO, NOMEINTERNO) values (911, 'Botao Excluir', 'btExcluir')",
          "insert into ROTINAS (PK, NOMEEXTERNO, NOMEINTERNO) values (921, 'Rotina Teste', 'RotTeste')",
          "insert into LAYOUTSCUSTOMIZADOS (PK, CODIGO, DESCRICAO) values (931, 931, 'Layout Teste')",
          "insert into GRUPOS (PK, CODIGO, NOME) values (60, 60, 'VENDAS')",
          "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (70, 70, 'SUPSISTEMA', '" +
              HashSenhaUsuario(SenhaSupervisorSistema, 1000) + "', 'N')",
          "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO, SUPERVISORSISTEMA)"
          " values (70, 2, 70, 'S', 'S')",
          "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (70, 1, 70)"};
}

// Appends a row with the values and posts it.
void Inclui(TClientDataSet& D, const std::vector<std::pair<const char*, TValor>>& Valores) {
  D.Append();
  for (const auto& [Campo, Valor] : Valores) D.FieldByName(Campo).SetValue(Valor);
  D.Post();
}

// The column's values, row by row, joined by "|".
std::string Coluna(TClientDataSet& D, const std::string& Nome) {
  std::string R;
  for (D.First(); !D.Eof(); D.Next()) R += (R.empty() ? "" : "|") + D.FieldByName(Nome).AsString();
  return R;
}

std::string ErroDe(const std::function<void()>& Pedido) {
  try {
    Pedido();
  } catch (const std::exception& E) {
    return E.what();
  }
  return {};
}

class UsuariosGrupos : public ::testing::Test {
protected:
  void SetUp() override {
    Executa(Banco.Banco, DireitosDeTeste());
    EntraComoAdministrador(*Conexao);
  }

  std::unique_ptr<TKvClientDataSet> Abre(const std::string& Modulo, const std::string& Provedor, int Pk) {
    return Abre(*Conexao, Modulo, Provedor, Pk);
  }
  std::unique_ptr<TKvClientDataSet> Abre(TKvSocketConnection& C, const std::string& Modulo,
                                         const std::string& Provedor, int Pk) {
    auto& Sh = Modulos.emplace_back(std::make_unique<TKvSharedConnection>());
    Sh->ParentConnection = &C;
    Sh->ChildName = Modulo;
    auto D = std::make_unique<TKvClientDataSet>();
    D->RemoteServer = Sh.get();
    D->ProviderName = Provedor;
    D->FetchParams();
    D->Params.ParamByName("TipoSelect").Value = TValor::Inteiro32(3);
    D->Params.ParamByName("Pk").Value = TValor::Inteiro32(Pk);
    D->Abre();
    return D;
  }
  std::unique_ptr<TKvClientDataSet> Detalhe(TClientDataSet& Mestre, const std::string& Nome) {
    auto D = std::make_unique<TKvClientDataSet>();
    D->SetDataSetField(&Mestre.FieldByName(Nome));
    return D;
  }
  std::string Valor(const std::string& Sql) {
    const TLinhas L = Linhas(Banco.Banco, Sql);
    return L.empty() ? "nenhuma" : L[0][0];
  }

  TServidorTeste Servidor;
  TBancoTeste Banco{Servidor.Arquivo()};
  std::vector<std::unique_ptr<TKvClientDataSet>> Detalhes;  // kept open until the save
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  std::vector<std::unique_ptr<TKvSharedConnection>> Modulos;
};

// The keys of the rows of every users' and groups' table, by table.
std::string ChavesDosDireitos(TKvDataBase& Banco) {
  std::string R;
  for (const char* Tabela : {"USUARIOS", "USUARIOSPOREMPRESA", "USUARIOSPORGRUPO", "USUARIOSPORSISTEMA", "FORMSUSUARIO",
                             "COMPONENTESUSUARIOS", "ROTINASUSUARIO", "LAYOUTSUSUARIO", "GRUPOS", "GRUPOSSISTEMA",
                             "FORMSGRUPO", "COMPONENTESGRUPO", "ROTINASGRUPO", "LAYOUTSGRUPO"})
    R += std::string(Tabela) + "=" +
         Linhas(Banco, std::string("select list(PK, ',') from (select PK from ") + Tabela + " order by PK)").at(0).at(0) +
         ";";
  return R;
}

}  // namespace

TEST_F(UsuariosGrupos, UsuarioComTodosOsDireitosNumaGravacao) {
  auto U = Abre("DmCadUsuarios", "dspUsuarios", 0);
  EXPECT_EQ(U->FindField("SENHA"), nullptr);
  Inclui(*U, {{"PK", I(50)}, {"CODIGOUSUARIO", I(50)}, {"NOME", T("NOVO")}, {"SUPERVISORGERAL", T("N")},
              {"RAMAL", T("201")}, {"EMAIL", T("novo@loja.com.br")}});
  Inclui(*Detalhe(*U, "qUsuariosEmpresa"), {{"PK", I(500)}, {"FK_EMPRESAS", I(1)}});
  Inclui(*Detalhe(*U, "qUsuariosPorGrupo"), {{"PK", I(500)}, {"FK_GRUPO", I(60)}});
  auto S = Detalhe(*U, "qUsuariosPorSistema");
  Inclui(*S, {{"PK", I(500)}, {"FK_SISTEMA", I(2)}, {"SUPERVISORSISTEMA", T("N")}, {"ACESSO", T("S")}});
  auto F = Detalhe(*S, "qFormsUsuario");
  Inclui(*F, {{"PK", I(501)}, {"FK_FORMS", I(901)}, {"INCLUE", T("S")}, {"ALTERA", T("S")}, {"EXCLUE", T("N")},
              {"IMPRIME", T("N")}, {"ACESSO", T("S")}});
  Inclui(*Detalhe(*F, "qComponentesUsuarios"),
         {{"PK", I(511)}, {"FK_COMPONENTES", I(911)}, {"HABILITADO", T("N")}, {"VISIVEL", T("S")}});
  Inclui(*F, {{"PK", I(502)}, {"FK_FORMS", I(902)}, {"INCLUE", T("N")}, {"ALTERA", T("N")}, {"EXCLUE", T("N")},
              {"IMPRIME", T("S")}, {"ACESSO", T("S")}});
  Inclui(*Detalhe(*S, "qRotinasUsuario"), {{"PK", I(521)}, {"FK_ROTINAS", I(921)}, {"ACESSO", T("S")}});
  Inclui(*Detalhe(*U, "QLayOutsUsuario"), {{"PK", I(531)}, {"FK_LAYOUTSCUSTOMIZADOS", I(931)}, {"ACESSO", T("N")}});
  ASSERT_TRUE(U->GravaComTransacao()) << U->UltimoErro();

  U = Abre("DmCadUsuarios", "dspUsuarios", 50);
  ASSERT_EQ(U->RecordCount(), 1);
  EXPECT_EQ(Coluna(*U, "CODIGOUSUARIO") + " " + Coluna(*U, "NOME") + " " + Coluna(*U, "SUPERVISORGERAL") + " " +
                Coluna(*U, "RAMAL") + " " + Coluna(*U, "EMAIL"),
            "50 NOVO N 201 novo@loja.com.br");
  auto E = Detalhe(*U, "qUsuariosEmpresa");
  EXPECT_EQ(Coluna(*E, "FK_EMPRESAS") + " " + Coluna(*E, "FK_USUARIOS") + " " + Coluna(*E, "NOME"),
            "1 50 Empresa Principal");
  auto G = Detalhe(*U, "qUsuariosPorGrupo");
  EXPECT_EQ(Coluna(*G, "FK_GRUPO") + " " + Coluna(*G, "NOME"), "60 VENDAS");
  S = Detalhe(*U, "qUsuariosPorSistema");
  EXPECT_EQ(Coluna(*S, "FK_SISTEMA") + " " + Coluna(*S, "FK_USUARIOS") + " " + Coluna(*S, "SUPERVISORSISTEMA") +
                Coluna(*S, "ACESSO") + " [" + Coluna(*S, "SISTEMA") + "]",
            "2 50 NS [KovraEmpresarial ]");
  F = Detalhe(*S, "qFormsUsuario");
  EXPECT_EQ(Coluna(*F, "FK_FORMS"), "901|902");
  EXPECT_EQ(Coluna(*F, "INCLUE") + Coluna(*F, "ALTERA") + Coluna(*F, "EXCLUE") + Coluna(*F, "IMPRIME") +
                Coluna(*F, "ACESSO"),
            "S|NS|NN|NN|SS|S");
  EXPECT_EQ(Coluna(*F, "FLAGCADASTRO") + " [" + Coluna(*F, "NOMEEXTERNO") + "]", "S|N [Cadastro Um |Consulta Dois ]");
  F->First();
  auto C = Detalhe(*F, "qComponentesUsuarios");
  EXPECT_EQ(Coluna(*C, "FK_COMPONENTES") + " " + Coluna(*C, "FK_FORMSUSUARIO") + " " + Coluna(*C, "HABILITADO") +
                Coluna(*C, "VISIVEL") + " [" + Coluna(*C, "NOMEEXTERNO") + "]",
            "911 501 NS [Botao Excluir ]");
  auto R = Detalhe(*S, "qRotinasUsuario");
  EXPECT_EQ(Coluna(*R, "FK_ROTINAS") + " " + Coluna(*R, "FK_USUARIOSPORSISTEMA") + " " + Coluna(*R, "ACESSO") + " [" +
                Coluna(*R, "NOMEEXTERNO") + "]",
            "921 500 S [Rotina Teste ]");
  auto L = Detalhe(*U, "QLayOutsUsuario");
  EXPECT_EQ(Coluna(*L, "FK_LAYOUTSCUSTOMIZADOS") + " " + Coluna(*L, "FK_USUARIOS") + " " + Coluna(*L, "ACESSO") + " " +
                Coluna(*L, "CODIGO") + " [" + Coluna(*L, "DESCRICAO") + "]",
            "931 50 N 931 [Layout Teste ]");
}

TEST_F(UsuariosGrupos, GrupoComTodosOsDireitosEFormApagadoComSeusComponentes) {
  Executa(Banco.Banco, {"insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SUPERVISORGERAL) values (51, 51, 'MEMBRO', 'N')"});
  auto G = Abre("DmCadGrupoUsuarios", "dspCadGrupo", 0);
  Inclui(*G, {{"PK", I(61)}, {"CODIGO", I(61)}, {"NOME", T("COMPRAS")}});
  auto S = Detalhe(*G, "qGruposSistema");
  Inclui(*S, {{"PK", I(600)}, {"FK_SISTEMAS", I(2)}, {"ACESSO", T("S")}});
  auto F = Detalhe(*S, "qFormsGrupo");
  Inclui(*F, {{"PK", I(601)}, {"FK_FORMS", I(901)}, {"INCLUE", T("S")}, {"ALTERA", T("N")}, {"EXCLUE", T("N")},
              {"IMPRIME", T("N")}, {"ACESSO", T("S")}});
  Inclui(*Detalhe(*F, "qComponentesGrupo"),
         {{"PK", I(611)}, {"FK_COMPONENTES", I(911)}, {"HABILITADO", T("S")}, {"VISIVEL", T("N")}});
  Inclui(*F, {{"PK", I(602)}, {"FK_FORMS", I(902)}, {"INCLUE", T("N")}, {"ALTERA", T("N")}, {"EXCLUE", T("N")},
              {"IMPRIME", T("S")}, {"ACESSO", T("S")}});
  Inclui(*Detalhe(*S, "qRotinasGrupo"), {{"PK", I(621)}, {"FK_ROTINAS", I(921)}, {"ACESSO", T("N")}});
  Inclui(*Detalhe(*G, "qUsuariosPorGrupo"), {{"PK", I(641)}, {"FK_USUARIOS", I(51)}});
  Inclui(*Detalhe(*G, "QLayOutsGrupo"), {{"PK", I(631)}, {"FK_LAYOUTSCUSTOMIZADOS", I(931)}, {"ACESSO", T("S")}});
  ASSERT_TRUE(G->GravaComTransacao()) << G->UltimoErro();

  G = Abre("DmCadGrupoUsuarios", "dspCadGrupo", 61);
  ASSERT_EQ(G->RecordCount(), 1);
  EXPECT_EQ(Coluna(*G, "CODIGO") + " " + Coluna(*G, "NOME"), "61 COMPRAS");
  S = Detalhe(*G, "qGruposSistema");
  EXPECT_EQ(Coluna(*S, "FK_SISTEMAS") + " " + Coluna(*S, "FK_GRUPOS") + " " + Coluna(*S, "ACESSO") + " [" +
                Coluna(*S, "SISTEMA") + "]",
            "2 61 S [KovraEmpresarial ]");
  F = Detalhe(*S, "qFormsGrupo");
  EXPECT_EQ(Coluna(*F, "FK_FORMS") + " " + Coluna(*F, "INCLUE") + Coluna(*F, "IMPRIME") + " " +
                Coluna(*F, "FLAGCADASTRO") + " " + Coluna(*F, "NOMEEXTERNO"),
            "901|902 S|NN|S S|N Cadastro Um|Consulta Dois");
  F->First();
  auto C = Detalhe(*F, "qComponentesGrupo");
  EXPECT_EQ(Coluna(*C, "FK_COMPONENTES") + " " + Coluna(*C, "FK_FORMSGRUPO") + " " + Coluna(*C, "HABILITADO") +
                Coluna(*C, "VISIVEL") + " " + Coluna(*C, "NOMEEXTERNO"),
            "911 601 SN Botao Excluir");
  auto R = Detalhe(*S, "qRotinasGrupo");
  EXPECT_EQ(Coluna(*R, "FK_ROTINAS") + " " + Coluna(*R, "FK_GRUPOSSISTEMA") + " " + Coluna(*R, "ACESSO") + " " +
                Coluna(*R, "NOMEEXTERNO"),
            "921 600 N Rotina Teste");
  auto U = Detalhe(*G, "qUsuariosPorGrupo");
  EXPECT_EQ(Coluna(*U, "FK_USUARIOS") + " " + Coluna(*U, "FK_GRUPO") + " [" + Coluna(*U, "NOME") + "]",
            "51 61 [MEMBRO ]");
  auto L = Detalhe(*G, "QLayOutsGrupo");
  EXPECT_EQ(Coluna(*L, "FK_LAYOUTSCUSTOMIZADOS") + " " + Coluna(*L, "FK_GRUPOS") + " " + Coluna(*L, "ACESSO") + " " +
                Coluna(*L, "CODIGO") + " [" + Coluna(*L, "DESCRICAO") + "]",
            "931 61 S 931 [Layout Teste ]");

  // The form row with a component goes, and its component with it.
  F->First();
  F->Delete();
  ASSERT_TRUE(G->GravaComTransacao()) << G->UltimoErro();
  EXPECT_EQ(Valor("select list(PK) from FORMSGRUPO where FK_GRUPOSSISTEMA = 600"), "602");
  EXPECT_EQ(Valor("select count(*) from COMPONENTESGRUPO where PK = 611"), "0");
}

TEST_F(UsuariosGrupos, SenhaNaoSeLeNemSeGravaPeloPacote) {
  TKvSharedConnection Usuarios;
  Usuarios.ParentConnection = Conexao.get();
  Usuarios.ChildName = "DmCadUsuarios";
  TParams P;
  P.CreateParam(TFieldType::ftInteger, "TipoSelect").Value = TValor::Inteiro32(3);
  P.CreateParam(TFieldType::ftInteger, "Pk").Value = TValor::Inteiro32(70);
  const TPacoteDados Pacote = DecodificaPacote(Usuarios.AS_GetRecords("dspUsuarios", -1, false, "", P));
  ASSERT_EQ(Pacote.Linhas.size(), 1u);
  EXPECT_EQ(ProcuraFieldDef(Pacote.Campos, "SENHA"), nullptr);

  // A delta crafted with the column, by the user's key.
  TDelta D{{{.Name = "PK", .DataType = TFieldType::ftInteger},
            {.Name = "SENHA", .DataType = TFieldType::ftString, .Size = 200}},
           {}};
  const std::string Forjada = HashSenhaUsuario("Forjada1", 1000);
  D.Linhas.push_back({.Id = 1,
                      .Status = TUpdateStatus::usModified,
                      .Originais = {TValor::Inteiro32(70), TValor()},
                      .Novos = {TValor::Inteiro32(70), TValor::Texto(Forjada)}});
  const std::string Antes = Valor("select SENHA from SENHASUSUARIOS where FK_USUARIOS = 70");
  EXPECT_EQ(ErroDe([&] { Usuarios.AS_ApplyUpdates("dspUsuarios", CodificaDelta(D), 0); }),
            "A senha do usuário se altera somente pela alteração de senha.");
  EXPECT_EQ(Valor("select SENHA from SENHASUSUARIOS where FK_USUARIOS = 70"), Antes);
}

TEST_F(UsuariosGrupos, SoOSupervisorGeralAlteraUsuariosEGrupos) {
  std::unique_ptr<TKvSocketConnection> Sistema = Servidor.Conecta();
  ASSERT_TRUE(Sistema->Login("SUPSISTEMA", SenhaSupervisorSistema));
  const struct {
    const char* Caso;
    const char* Modulo;
    const char* Provedor;
    int Pk;
    std::function<void(TKvClientDataSet&)> Altera;
  } Casos[] = {
      {"um usuário novo", "DmCadUsuarios", "dspUsuarios", 0,
       [](TKvClientDataSet& U) {
         Inclui(U, {{"PK", I(52)}, {"CODIGOUSUARIO", I(52)}, {"NOME", T("INTRUSO")}, {"SUPERVISORGERAL", T("S")}});
       }},
      {"a si mesmo supervisor geral", "DmCadUsuarios", "dspUsuarios", 70,
       [](TKvClientDataSet& U) {
         U.Edit();
         U.FieldByName("SUPERVISORGERAL").SetAsString("S");
         U.Post();
       }},
      {"a si mesmo um form", "DmCadUsuarios", "dspUsuarios", 70,
       [this](TKvClientDataSet& U) {
         TKvClientDataSet& S = *Detalhes.emplace_back(Detalhe(U, "qUsuariosPorSistema"));
         Inclui(*Detalhes.emplace_back(Detalhe(S, "qFormsUsuario")),
                {{"PK", I(701)}, {"FK_FORMS", I(901)}, {"ACESSO", T("S")}});
       }},
      {"a si mesmo no grupo dos administradores", "DmCadGrupoUsuarios", "dspCadGrupo", 1,
       [this](TKvClientDataSet& G) { Inclui(*Detalhe(G, "qUsuariosPorGrupo"), {{"PK", I(702)}, {"FK_USUARIOS", I(70)}}); }},
      {"um grupo novo", "DmCadGrupoUsuarios", "dspCadGrupo", 0,
       [](TKvClientDataSet& G) { Inclui(G, {{"PK", I(62)}, {"CODIGO", I(62)}, {"NOME", T("INTRUSOS")}}); }},
  };
  const std::string Antes = ChavesDosDireitos(Banco.Banco);
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    auto D = Abre(*Sistema, C.Modulo, C.Provedor, C.Pk);
    C.Altera(*D);
    EXPECT_EQ(ErroDe([&] { D->GravaComTransacao(); }), MensagemSoSupervisor);
    EXPECT_EQ(ChavesDosDireitos(Banco.Banco), Antes);
    EXPECT_EQ(Valor("select SUPERVISORGERAL from USUARIOS where PK = 70"), "N");
  }
  // The general supervisor's saves apply.
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string("supervisor: ") + C.Caso);
    auto D = Abre(C.Modulo, C.Provedor, C.Pk);
    C.Altera(*D);
    EXPECT_TRUE(D->GravaComTransacao()) << D->UltimoErro();
  }
  EXPECT_EQ(Valor("select SUPERVISORGERAL from USUARIOS where PK = 70"), "S");
  EXPECT_EQ(Valor("select count(*) from USUARIOS where PK = 52"), "1");
  EXPECT_EQ(Valor("select count(*) from FORMSUSUARIO where PK = 701 and FK_USUARIOSPORSISTEMA = 70"), "1");
  EXPECT_EQ(Valor("select FK_GRUPO from USUARIOSPORGRUPO where PK = 702"), "1");
  EXPECT_EQ(Valor("select NOME from GRUPOS where PK = 62"), "INTRUSOS");
}
