// The fiscal documents' operations module over the protocol: a packet's
// change stores only the columns each provider writes, and the company's
// certificate, proxy and SMTP passwords reach in clear only a session with
// the right to the invoices' screen and to the company, never the generic
// provider nor the server's log.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/base/Log.h"
#include "platform/crypto/Segredos.h"
#include "platform/data/CodificacaoPacote.h"
#include "platform/data/ErrosDados.h"
#include "platform/data/Field.h"
#include "platform/data/Recusas.h"
#include "platform/os/Programa.h"
#include "server/core/ConfiguracaoServidor.h"
#include "server/core/SenhaUsuario.h"
#include "server/core/SessaoServidor.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Three different values, so a failed comparison or a match in the log tells which password is
// involved.
constexpr const char* SenhaCertificado = "Pfx-Senha-7";
constexpr const char* SenhaProxy = "Proxy-Senha-8";
constexpr const char* SenhaSmtp = "Smtp-Senha-9";

// FISCAL (30) may use company 1 and the outgoing invoices' screen; FILIAL
// (31) the screen and company 2 only; SEMTELA (32) company 1 and no screen.
// Company 1's billing settings hold the certificate and proxy passwords, the
// common settings the SMTP one, each enciphered. Invoice 1 with correction
// letter 1 (issued at 10:00, sequence 1); incoming invoice 1.
void CriaOperacoes(const TServidorTeste& Servidor) {
  // Writes straight to the server's database file, without a session, so none of these rows
  // depends on the providers under test.
  TBancoTeste B(Servidor.Arquivo());
  // The passwords are enciphered with the key from this file, and the tests expect the server to
  // give them back in clear, so both sides have to use the same key.
  const TChaveSegredos Chave = TChaveSegredos::Abre(ArquivoChaveSegredos());
  // The common settings are written with "update or insert" matching on the key, so the statement
  // works whether or not row 1 already exists; the other rows are plain inserts and need their
  // keys free.
  std::vector<std::string> Comandos = {
      "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'Filial', 'Filial', 1)",
      "insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS, DIRETORIONFEARQUIVOSXML, NFEPROXYHOST,"
      " SENHACERTIFICADODIGITAL, NFEPROXYPASS, FORMULARIOSEGURANCANFE) values (61, 1, '/xml', 'proxy.local', '" +
          GravaSegredo(SenhaCertificado, Chave) + "', '" + GravaSegredo(SenhaProxy, Chave) + "', 0)",
      "update or insert into CONFIGURACAOCOMUM (PK, ENVIOEMAILHOST, ENVIOEMAILSENHA) values (1, 'smtp.local', '" +
          GravaSegredo(SenhaSmtp, Chave) + "') matching (PK)",
      "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
      "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO, STATUSNOTA, FK_ENTIDADES, NOMECLIENTE,"
      " CHAVENFE) values (1, 1, 100, date '2024-03-05', 'T', 10, 'CLIENTE', 'K1')",
      "insert into CARTACORRECAO (PK, FK_NOTAFISCALSAIDA, DATAEMISSAO, HORAEMISSAO, NUMEROSEQUENCIACCE)"
      " values (1, 1, date '2024-03-06', time '10:00:00', 1)",
      "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, CODIGONOTA, CHAVENFE, FORMAEMISSAONFE, STATUSNOTA)"
      " values (1, 1, 55, 'ENTRADA-1', 1, 'N')",
  };
  // Each user lacks at most one of the two rights, company 1 or the screen, so a refusal can be
  // traced to a single missing right.
  const struct {
    int Pk;
    const char *Nome, *Senha;
    int Empresa;
    bool Tela;
  } Usuarios[] = {
      {30, "FISCAL", "Fiscal1", 1, true}, {31, "FILIAL", "Filial1", 2, true}, {32, "SEMTELA", "Semtela1", 1, false}};
  for (const auto& U : Usuarios) {
    // The user's key is reused as the key of the system, company and screen rows, which lets the
    // later inserts refer to the earlier ones without a lookup. User 30 also gets the code 130.
    const std::string Pk = std::to_string(U.Pk);
    Comandos.push_back("insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (" + Pk + ", 1" +
                       Pk + ", '" + U.Nome + "', '" + HashSenhaUsuario(U.Senha, 1000) + "', 'N')");
    Comandos.push_back("insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (" + Pk + ", 2, " +
                       Pk + ", 'S')");
    Comandos.push_back("insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (" + Pk + ", " +
                       std::to_string(U.Empresa) + ", " + Pk + ")");
    // The screen's key is looked up by its internal name. If no row of FORMS matched, the insert
    // would add nothing and raise no error, and the user would simply be left without the screen.
    if (U.Tela)
      Comandos.push_back(
          "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, CONSULTA, INCLUE,"
          " ALTERA, EXCLUE, IMPRIME) select " +
          Pk + ", PK, " + Pk +
          ", 'S', 'S', 'S', 'S', 'S', 'S'"
          " from FORMS where FK_SISTEMAS = 2 and NOMEINTERNO = 'ConNotasSaida'");
  }
  Executa(B.Banco, Comandos);
}

// The administrator enters through the shared helper and the password argument is ignored, which
// is why callers pass an empty one. For other users a refused login throws, so a broken setup is
// not mistaken for a refusal by the module.
std::unique_ptr<TKvSocketConnection> EntraNasOperacoes(const TServidorTeste& Servidor, const std::string& Usuario,
                                                       const std::string& Senha) {
  auto Conexao = Servidor.Conecta();
  if (Usuario == "ADMINISTRADOR")
    EntraComoAdministrador(*Conexao);
  else if (!Conexao->Login(Usuario, Senha))
    throw std::runtime_error("login de teste recusado: " + Usuario);
  return Conexao;
}

// A file that cannot be opened yields an empty string, not an error, so a caller looking for the
// absence of a text must first show that the log has content.
std::string LeArquivoTexto(const std::string& Caminho) {
  std::ifstream Arquivo(Caminho);
  return {std::istreambuf_iterator<char>(Arquivo), {}};
}

// Each test gets its own fixture object, and with it a newly seeded server and a log of its own.
class OperacoesDFe : public ::testing::Test {
protected:
  void SetUp() override {
    CriaOperacoes(Servidor);
    // An earlier run's log is removed before the new path is set, so that what the tests find in
    // the file was written by this run.
    std::remove(Log.c_str());
    DefineArquivoLog(Log);
  }
  // The log path is set through a free function and outlives the fixture, so it is replaced here
  // instead of being left on this test's file.
  void TearDown() override { DefineArquivoLog(""); }

  // The provider's packet with the parameters by name.
  std::unique_ptr<TKvClientDataSet> Le(TKvSharedConnection& Modulo, const std::string& Provedor,
                                       const std::vector<std::pair<const char*, int>>& Parametros) {
    // The parameters exist only after FetchParams, so they are filled between it and Abre. The
    // dataset keeps the address of Modulo, which must outlive it. A refusal by the server leaves
    // this method as an exception, and the password test catches it around the call.
    auto D = std::make_unique<TKvClientDataSet>();
    D->RemoteServer = &Modulo;
    D->ProviderName = Provedor;
    D->FetchParams();
    for (const auto& [Nome, Valor] : Parametros) D->Params.ParamByName(Nome).Value = TValor::Inteiro32(Valor);
    D->Abre();
    return D;
  }

  // Returns the texts of the rows the server refused, joined, or an empty string when none was.
  // Each refused change is cancelled, so the apply ends without asking for a decision; callers
  // compare the result with an empty string to get the reason in the failure message.
  std::string Grava(TKvClientDataSet& D) {
    std::string Erros;
    D.OnReconcileError = [&](TClientDataSet&, const EReconcileError& E, TUpdateKind, TReconcileAction& Acao) {
      Erros += E.what();
      Acao = TReconcileAction::raCancel;
    };
    D.ApplyUpdates(0);
    return Erros;
  }

  // Reads the database through a connection opened for this one query, not through a provider, so
  // it shows what was stored and not what the client's dataset still holds.
  TLinhas Guardado(const std::string& Sql) {
    TBancoTeste B(Servidor.Arquivo());
    return Linhas(B.Banco, Sql);
  }

  TServidorTeste Servidor;
  const std::string Log = PastaDoPrograma() + "operacoes-dfe.log";
};

// Each packet changes the columns its provider writes and others of the
// packet; only the first are stored.
TEST_F(OperacoesDFe, CadaProvedorGravaSoAsSuasColunas) {
  auto Conexao = EntraNasOperacoes(Servidor, "ADMINISTRADOR", "");
  TKvSharedConnection Modulo;
  Modulo.ParentConnection = Conexao.get();
  Modulo.ChildName = "DMOperacoesDFe";
  // Valores is what the client sends, Consulta reads back the stored row and Esperado is that row
  // joined with bars. The letter is sent 11:30:00 and sequence 5 but must keep 10:00:00 and 1,
  // while its protocol changes. The cancellation and the settings send only columns that are
  // stored, and their queries add columns not sent, to show that these stay as they were.
  const struct {
    const char* Provedor;
    std::vector<std::pair<const char*, int>> Parametros;
    std::vector<std::pair<const char*, const char*>> Valores;
    const char *Consulta, *Esperado;
  } Casos[] = {
      {"dspCartaCorrecao",
       {{"iPkCartaCorrecao", 1}, {"iFK_NotaFiscalSaida", 0}},
       {{"PROTOCOLOCCE", "135240000000001"},
        {"HORAEMISSAO", "11:30:00"},
        {"NUMEROSEQUENCIACCE", "5"},
        {"NOMECLIENTE", "OUTRO NOME"},
        {"CHAVENFE", "K2"}},
       "select C.PROTOCOLOCCE, C.HORAEMISSAO, C.NUMEROSEQUENCIACCE, N.NOMECLIENTE, N.CHAVENFE from CARTACORRECAO C"
       " join NOTAFISCALSAIDA N on N.PK = C.FK_NOTAFISCALSAIDA where C.PK = 1",
       "135240000000001|10:00:00|1|CLIENTE|K1"},
      {"dspNFEntrada",
       {{"iPk", 1}},
       {{"PROTOCOLONFE", "135240000000002"}, {"STATUSNOTA", "T"}, {"CHAVENFE", "OUTRA"}, {"FORMAEMISSAONFE", "6"}},
       "select PROTOCOLONFE, STATUSNOTA, CHAVENFE, FORMAEMISSAONFE from NOTAFISCALENTRADA where PK = 1",
       "135240000000002|T|ENTRADA-1|1"},
      {"dspCancelaNFe",
       {{"iPkNota", 1}},
       {{"PROTOCOLOCANCNFE", "135240000000003"}, {"STATUSNOTA", "C"}, {"MOTIVOCANCELAMENTO", "ERRO DE DIGITACAO"}},
       "select PROTOCOLOCANCNFE, STATUSNOTA, MOTIVOCANCELAMENTO, NOMECLIENTE, CHAVENFE from NOTAFISCALSAIDA"
       " where PK = 1",
       "135240000000003|C|ERRO DE DIGITACAO|CLIENTE|K1"},
      {"dspConfigNFe",
       {{"FK_Empresas", 1}},
       {{"FORMULARIOSEGURANCANFE", "7"}, {"CONTINGENCIAFEDERALSCAN", "S"}},
       "select FORMULARIOSEGURANCANFE, CONTINGENCIAFEDERALSCAN, DIRETORIONFEARQUIVOSXML, NFEPROXYHOST"
       " from CONFIGURACAOFATURAMENTO where PK = 61",
       "7|S|/xml|proxy.local"},
  };
  // The cases run in order on one database and one module, so each query sees what the earlier
  // cases stored.
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Provedor);
    auto D = Le(Modulo, C.Provedor, C.Parametros);
    ASSERT_EQ(D->RecordCount(), 1);
    D->Edit();
    for (const auto& [Campo, Valor] : C.Valores) D->FieldByName(Campo).SetAsString(Valor);
    D->Post();
    // Columns the provider does not write are dropped without an error: the save has to succeed
    // even though the packet changed them.
    EXPECT_EQ(Grava(*D), "");
    const TLinhas L = Guardado(C.Consulta);
    ASSERT_EQ(L.size(), 1u);
    // Builds one text from the row, such as "7|S|/xml|proxy.local", so a mismatch shows every
    // column at once.
    std::string Linha;
    for (const std::string& V : L[0]) Linha += (Linha.empty() ? "" : "|") + V;
    EXPECT_EQ(Linha, C.Esperado);
  }
}

// The invoice's packet carries its groups nested (the item with its batch
// movements of launch order 1); its own columns are written, those of the
// joins are not. A distributed document's event is written nested in it.
TEST_F(OperacoesDFe, GruposAninhadosDaNotaEEventosDoDocumento) {
  {
    // The block closes this direct connection before the session under test begins.
    TBancoTeste B(Servidor.Arquivo());
    // The two batch movements differ in launch order, 1 and 2, and only the first should travel in
    // the packet. No title or installment is inserted, so the installments group has to arrive
    // empty.
    Executa(B.Banco, {
        "insert into ENTIDADES (PK, CODIGO, NOME, FK_EMPRESAS) values (11, 11, 'TRANSPORTADORA', 1)",
        "update NOTAFISCALSAIDA set FK_ENTIDADETRANSPORTADORA = 11 where PK = 1",
        "insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, EMISSAONFE, ENDERECOINTERNET)"
        " values (1, 11, 1, 'S', 'transporte@nfe')",
        "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'PARAFUSO')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (1, 1, 'P1')",
        "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS) values (1, 1, 1, 1)",
        "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (1, 1, 1, 'L1')",
        "insert into MOVTOLOTEPRODUTO (PK, FK_ITENSNOTAFISCALSAIDA, FK_LOTEPRODUTO, ORDEMLANCAMENTO, QUANTIDADE)"
        " values (1, 1, 1, 1, 2)",
        "insert into MOVTOLOTEPRODUTO (PK, FK_ITENSNOTAFISCALSAIDA, FK_LOTEPRODUTO, ORDEMLANCAMENTO, QUANTIDADE)"
        " values (2, 1, 1, 2, 2)",
        "insert into ENDERECOSNFSAIDA (PK, FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, UF) values (1, 1, 2, 'SP')",
        "insert into NFSREFERENCIADASMANUAL (PK, FK_NOTAFISCALSAIDA, NUMERONOTA) values (1, 1, 77)",
        "insert into DISTRIBUICAODFE (PK, FK_EMPRESAS, NSU, CHAVE) values (1, 1, 15, 'DOC-1')",
    });
  }
  // An ordinary user with the screen and company 1, not the administrator, so the packet is also
  // shown to be open to those rights.
  auto Conexao = EntraNasOperacoes(Servidor, "FISCAL", "Fiscal1");
  TKvSharedConnection Modulo;
  Modulo.ParentConnection = Conexao.get();
  Modulo.ChildName = "DMOperacoesDFe";
  auto Nota = Le(Modulo, "dspNotasFiscaisSaida", {{"iFK_Empresas", 1}, {"iPk", 1}});
  ASSERT_EQ(Nota->RecordCount(), 1);
  EXPECT_EQ(Nota->FieldByName("NOMETRANSPORTADORA").AsString(), "TRANSPORTADORA");
  // Valores holds the field's values over the group's rows, separated by spaces; an empty one
  // means that the group exists but has no rows.
  const struct {
    const char *Grupo, *Campo, *Valores;
  } Grupos[] = {{"QItensNotaFiscalSaida", "PK", "1"},
                {"QEnderecos", "UF", "SP"},
                {"QEmailsNFe", "ENDERECOINTERNET", "transporte@nfe"},
                {"QNFReferenciadas", "NUMERONOTA", "77"},
                {"QParcelas", "NUMERODAPARCELA", ""}};
  // Declared outside the loop because the batch dataset below takes its field from it, so it has
  // to stay attached until the end of the test.
  TKvClientDataSet Itens;
  for (const auto& G : Grupos) {
    SCOPED_TRACE(G.Grupo);
    TKvClientDataSet Aninhado;
    Aninhado.SetDataSetField(&Nota->FieldByName(G.Grupo));
    std::string Valores;
    for (Aninhado.First(); !Aninhado.Eof(); Aninhado.Next())
      Valores += (Valores.empty() ? "" : " ") + Aninhado.FieldByName(G.Campo).AsString();
    EXPECT_EQ(Valores, G.Valores);
  }
  Itens.SetDataSetField(&Nota->FieldByName("QItensNotaFiscalSaida"));
  TKvClientDataSet Lotes;
  // Second level of nesting: the batches belong to the item's current row. One row is expected of
  // the two inserted, the one with launch order 1.
  Lotes.SetDataSetField(&Itens.FieldByName("QMovtoLoteProduto"));
  EXPECT_EQ(Lotes.RecordCount(), 1);
  EXPECT_EQ(Lotes.FieldByName("NUMERO").AsString(), "L1");

  Nota->Edit();
  Nota->FieldByName("PROTOCOLONFE").SetAsString("135240000000009");
  // This name comes from the joined carrier, entity 11. The save must succeed, store the protocol
  // and leave the entity's own name alone, which the query checks in both tables.
  Nota->FieldByName("NOMETRANSPORTADORA").SetAsString("OUTRA");
  Nota->Post();
  EXPECT_EQ(Grava(*Nota), "");
  EXPECT_EQ(Guardado("select N.PROTOCOLONFE, E.NOME from NOTAFISCALSAIDA N join ENTIDADES E on E.PK = 11 where N.PK = 1"),
            (TLinhas{{"135240000000009", "TRANSPORTADORA"}}));

  // With iPk 0 the provider still brings document 1, the only one company 1 has.
  auto Documentos = Le(Modulo, "dspDistribuicaoDFe", {{"iFK_Empresas", 1}, {"iPk", 0}});
  ASSERT_EQ(Documentos->RecordCount(), 1);
  TKvClientDataSet Eventos;
  Eventos.SetDataSetField(&Documentos->FieldByName("QEventoDistribuicaoDFe"));
  // The event is given no reference to its document. The query expects 1 in FK_DISTRIBUICAODFE, so
  // the link has to come from the nesting.
  Eventos.Append();
  Eventos.FieldByName("PK").SetAsInteger(5);
  Eventos.FieldByName("PROTOCOLO").SetAsString("135240000000010");
  Eventos.Post();
  // The save is asked of the outer dataset, which carries the nested event in its changes.
  EXPECT_EQ(Grava(*Documentos), "");
  EXPECT_EQ(Guardado("select FK_DISTRIBUICAODFE, PROTOCOLO from EVENTODISTRIBUICAODFE"),
            (TLinhas{{"1", "135240000000010"}}));
}

// The passwords in clear for the invoices' screen and the company; the
// other company refused; no module for a user without the screen; never
// read by a command text; none of them in the log.
TEST_F(OperacoesDFe, SenhasDaEmpresaEmClaroSoParaQuemTemDireito) {
  // Every case asks for company 1. FILIAL has the screen but belongs to company 2, so the
  // passwords are refused; SEMTELA belongs to company 1 but has no screen, so the module itself
  // is. The word "módulo" is only a mark that selects the full message in the handler below.
  const struct {
    const char *Usuario, *Senha;
    int Empresa;
    const char* Recusa;  // empty: the passwords in clear
  } Casos[] = {
      {"ADMINISTRADOR", "", 1, ""},
      {"FISCAL", "Fiscal1", 1, ""},
      {"FILIAL", "Filial1", 1, MensagemSegredosSemDireito},
      {"SEMTELA", "Semtela1", 1, "módulo"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Usuario);
    auto Conexao = EntraNasOperacoes(Servidor, C.Usuario, C.Senha);
    TKvSharedConnection Modulo;
    Modulo.ParentConnection = Conexao.get();
    Modulo.ChildName = "DMOperacoesDFe";
    try {
      auto D = Le(Modulo, "dspEmpresas", {{"iFK_Empresas", C.Empresa}});
      // Reaching this line means that the packet was delivered, so a case that expects a refusal
      // fails here, before any password is compared.
      ASSERT_STREQ(C.Recusa, "") << "entregou";
      ASSERT_EQ(D->RecordCount(), 1);
      EXPECT_EQ(D->FieldByName("SENHACERTIFICADODIGITAL").AsString(), SenhaCertificado);
      EXPECT_EQ(D->FieldByName("NFEPROXYPASS").AsString(), SenhaProxy);
      EXPECT_EQ(D->FieldByName("ENVIOEMAILSENHA").AsString(), SenhaSmtp);
      EXPECT_EQ(D->FieldByName("NFEPROXYHOST").AsString(), "proxy.local");
      EXPECT_EQ(D->FieldByName("ENVIOEMAILHOST").AsString(), "smtp.local");
    } catch (const EErroServidor& E) {
      // An unexpected refusal of one of the first two users also ends here: its text is compared
      // with an empty Recusa, so the failure shows the reason.
      const std::string Texto = E.what();
      if (std::string(C.Recusa) == "módulo")
        EXPECT_EQ(Texto, MensagemAcessoNegadoModulo("DMOperacoesDFe"));
      else
        EXPECT_EQ(Texto, C.Recusa);
    }
  }

  // A separate session as the administrator, on another module, so that a refusal here cannot be
  // put down to missing rights.
  auto Conexao = EntraNasOperacoes(Servidor, "ADMINISTRADOR", "");
  TKvSharedConnection Lib;
  Lib.ParentConnection = Conexao.get();
  Lib.ChildName = "DMLib";
  // Not even the administrator reads them by a text.
  for (const char* Provedor : {"DSPGenericoKovra", "dspSegredosFaturamento", "dspContaEmailComum"}) {
    SCOPED_TRACE(Provedor);
    // The same text is tried on the generic provider and on two named ones, and each must answer
    // with the refusal of command texts. If one did return data, the failure is recorded and the
    // remaining providers are still tried.
    try {
      Lib.AS_GetRecords(Provedor, -1, false,
                        "select F.SENHACERTIFICADODIGITAL, F.NFEPROXYPASS, C.ENVIOEMAILSENHA from "
                        "CONFIGURACAOFATURAMENTO F, CONFIGURACAOCOMUM C where F.FK_EMPRESAS = 1",
                        TParams());
      ADD_FAILURE() << "leu";
    } catch (const EErroServidor& E) {
      EXPECT_STREQ(E.what(), MensagemTextoRecusado);
    }
  }

  // Read last, after the deliveries, the refusals and the command texts, so that the search covers
  // all of them.
  const std::string Registro = LeArquivoTexto(Log);
  // Finding FILIAL's refusal proves that the log was written and read; without it, an empty file
  // would pass the three absence checks that follow.
  EXPECT_NE(Registro.find("Credenciais recusadas ao usuário FILIAL"), std::string::npos) << Registro;
  for (const char* Senha : {SenhaCertificado, SenhaProxy, SenhaSmtp})
    EXPECT_EQ(Registro.find(Senha), std::string::npos) << Senha;
}

}  // namespace
