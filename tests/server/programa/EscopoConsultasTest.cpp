// The query modules' scope, asked by an ordinary user of one company with a
// protocol client of his own: every provider of every query module with
// another company's keys, a consolidation over a group with a company
// outside his rights, another group's key and the master keys of another
// company's rows is refused; his own company's reads still answer.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>

#include "platform/base/Texto.h"
#include "platform/data/CodificacaoPacote.h"
#include "platform/data/Params.h"
#include "platform/net/Protocolo.h"
#include "server/core/EmpresasDosDados.h"
#include "server/core/EscopoConsulta.h"
#include "server/core/RDMKovraEmpresarial.h"
#include "server/core/SenhaUsuario.h"
#include "server/core/SessaoServidor.h"
#include "server/modules/Modulos.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

constexpr const char* SenhaEscopo = "Escopo1";

// The registrations of a company that the screens' named selects and the
// providers' master keys read by key, each with a row of company 1 (10)
// and one of company 2 (20).
const char* const CadastrosDaEmpresa[] = {"ADMCARTAOCREDITO",
                                          "CAIXA",
                                          "CENTROCUSTO",
                                          "CLASSFINANCEIRA",
                                          "CONDICAOPAGAMENTO",
                                          "CONTACORRENTE",
                                          "ESTOQUE",
                                          "FASESPRODUCAO",
                                          "FECHAMENTOINVENTARIO",
                                          "FERRAMENTAS",
                                          "HISTORICO",
                                          "LANCAMENTOESTOQUE",
                                          "LOTEMOVIMENTOCAIXA",
                                          "LOTEPRODUTO",
                                          "MDF",
                                          "NATUREZAFISCAL",
                                          "OPNOTAFISCAL",
                                          "RATEIOAREASEMPRESA",
                                          "RATEIOCENTROCUSTO",
                                          "REQUISICAO",
                                          "TIPOSGRADE",
                                          "UNIDADEMEDIDA"};

// Companies 1 and 2 share group 1; company 3 is alone in group 2. UMA (60)
// has company 1, GRUPO (61) companies 1 and 2; both have every form. Each
// master table has a row of company 1 (key 10 or 100) and one of company 2
// (20 or 200), the documents with an item each.
void CriaEscopo(const TServidorTeste& Servidor) {
  TBancoTeste B(Servidor.Arquivo());
  const std::string Hash = HashSenhaUsuario(SenhaEscopo, 1000);
  std::vector<std::string> Comandos = {
      "insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (2, 2, 'OUTRO GRUPO')",
      "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 1)",
      "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (3, 3, 'TERCEIRA', 2)",
      "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE) values (1, 'UN')",
  };
  for (const auto& [Pk, Nome, Empresas] :
       {std::tuple{60, "UMA", std::vector{1}}, std::tuple{61, "GRUPO", std::vector{1, 2}}}) {
    const std::string U = std::to_string(Pk);
    Comandos.push_back("insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (" + U + ", " +
                       U + ", '" + Nome + "', '" + Hash + "', 'N')");
    Comandos.push_back(
        "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO)"
        " select " +
        U + "000 + PK, PK, " + U + ", 'S' from SISTEMAS");
    Comandos.push_back(
        "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE,"
        " IMPRIME) select " +
        U + "00000 + PK, PK, " + U +
        "000 + FK_SISTEMAS, 'S', 'S', 'S', 'S', 'S'"
        " from FORMS");
    for (int E : Empresas)
      Comandos.push_back("insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (" + U +
                         std::to_string(E) + ", " + std::to_string(E) + ", " + U + ")");
  }
  for (const auto& [Empresa, Chave, Item] : {std::tuple{1, "100", "10"}, std::tuple{2, "200", "20"}}) {
    const std::string E = std::to_string(Empresa), C = Chave, G = Item;
    const std::string Nome = Empresa == 1 ? "'PROPRIO'" : "'ALHEIO'";
    Comandos.insert(
        Comandos.end(),
        {
            "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (" + C + ", " + C + ", " + Nome +
                ", 'S', " + E + ")",
            "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_EMPRESAS) values (" + G + ", 'P" + G + "', " +
                Nome + ", " + E + ")",
            "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (" + G + "1, " + G + ", 'P" +
                G + "', " + Nome + ")",
            "insert into DOCUMENTOSPRODUTO (PK, FK_PRODUTOS, DESCRICAO, ARQUIVO) values (" + G + ", " + G + ", " +
                Nome + ", 'a.pdf')",
            "insert into VENDEDOR (PK, CODIGO, NOME, FK_EMPRESAS, ATIVO) values (" + G + ", " + G + ", " + Nome + ", " +
                E + ", 'S')",
            "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, FK_SITUACAOPEDIDO,"
            " TOTALLIQUIDO) values (" +
                C + ", " + C + ", " + E + ", " + C + ", '2026-03-10', 1, 50)",
            "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, DESCRICAOPRODUTO,"
            " QUANTIDADE, VALORUNITARIO) values (" +
                C + ", " + C + ", 1, " + G + "1, 1, " + Nome + ", 5, 10)",
            "insert into NOTAFISCALSAIDA (PK, CODIGONOTA, FK_EMPRESAS, FK_ENTIDADES, NOMECLIENTE, DATAEMISSAO, STATUSNOTA,"
            " TOTALNOTASAIDA) values (" +
                C + ", " + C + ", " + E + ", " + C + ", " + Nome + ", '2026-03-10', 'T', 50)",
            "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
            " DESCRICAOPRODUTO, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL) values (" +
                C + ", " + C + ", 1, " + G + "1, 'P" + G + "', " + Nome + ", 5, 10, 50)",
            "insert into PEDIDOCOMPRA (PK, CODIGOPEDIDO, FK_EMPRESAS, FK_ENTIDADES, FK_SITUACAOPEDIDO) values (" + C +
                ", " + C + ", " + E + ", " + C + ", 2)",
            "insert into COTACAO (PK, CODIGO, FK_EMPRESAS, DATAEMISSAO) values (" + C + ", " + C + ", " + E +
                ", '2026-03-10')",
            "insert into NOTAFISCALENTRADA (PK, CODIGONOTA, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, VALORTOTAL)"
            " values (" + C + ", " + C + ", " + E + ", " + C + ", '2026-03-10', 50)",
            "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, FK_GRADEPRODUTO, DESCRICAOPRODUTO,"
            " QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL) values (" +
                C + ", " + C + ", 1, " + G + "1, " + Nome + ", 5, 10, 50)",
            "insert into VENDEDORNOTAFISCAL (PK, FK_NOTAFISCALSAIDA, FK_VENDEDOR) values (" + C + ", " + C + ", " + G +
                ")",
            "insert into ITENSVENDEDORNOTA (PK, FK_VENDEDORNOTAFISCAL, FK_ITENSNOTAFISCALSAIDA) values (" + C + ", " +
                C + ", " + C + ")",
            "insert into ORCAMENTO (PK, CODIGO, FK_EMPRESAS, FK_ENTIDADES, FK_SITUACAOORCAMENTO, DATAEMISSAO, TOTALPAGAR)"
            " values (" +
                C + ", " + C + ", " + E + ", " + C + ", 1, '2026-03-10', 50)",
            "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA, DESCRICAOPRODUTO,"
            " QUANTIDADE, VALORUNITARIO, VALORTOTALITEM) values (" +
                C + ", " + C + ", 1, " + G + "1, 1, " + Nome + ", 5, 10, 50)",
            "insert into GRUPOPRODUTOS (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (" + G + ", " + E + ", " + G + ", " +
                Nome + ")",
            "insert into GRUPOPORPRODUTO (PK, FK_GRUPOPRODUTOS, FK_PRODUTOS) values (" + G + ", " + G + ", " + G + ")",
            "insert into FORNECEDORPRODUTO (PK, FK_ENTIDADES, FK_PRODUTOS) values (" + G + ", " + C + ", " + G + ")",
            "insert into CLIENTEPRODUTO (PK, FK_ENTIDADES, FK_PRODUTOS) values (" + C + ", " + C + ", " + G + ")",
            "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, PAGARRECEBER) values (" + C + ", " + E +
                ", " + C + ", 'R')",
            "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, VALOREMABERTOPARCELA) values (" + C + ", " + C +
                ", 30)",
            "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_EMPRESAS) values (" + G + ", " + G +
                ", " + Nome + ", " + E + ")",
            "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, FK_MODELODOCUMENTOFISCAL) values (" + G + ", " + E +
                ", " + G + ", 26)",
            "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO) values (" + C + ", " + E + ", " + C +
                ", " + G + "1)",
            "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, CODIGO) values (" + C + ", " + C + ", 1)",
            "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA) values (" + C + ", " + C + ")",
            "insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO) values (" + C + ", " + C + ")",
            "insert into COMPOSICAOORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_GRADEPRODUTO, QUANTIDADE) values (" + C +
                ", " + C + ", " + G + "1, 1)",
            "insert into PEDIDOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA) values (" + C + ", " + E + ", " + C +
                ", '2026-03-10')",
            "insert into ORCAMENTOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA) values (" + C + ", " + E + ", " + C +
                ", '2026-03-10')",
            "insert into LOCACAO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATAINICIO, DATATERMINO) values (" + C + ", " +
                E + ", " + C + ", " + C + ", '2026-01-01', '2026-03-31')",
            "insert into ITENSLOCACAO (PK, FK_LOCACAO, FK_GRADEPRODUTO, DESCRICAO, QUANTIDADE, VALORUNITARIO) values (" +
                C + ", " + C + ", " + G + "1, " + Nome + ", 1, 10)",
            "insert into CONTRATOS (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATAINICIO) values (" + C + ", " + E + ", " +
                C + ", " + C + ", '2026-01-01')",
            "insert into ITENSCONTRATO (PK, FK_CONTRATOS, FK_GRADEPRODUTO, DESCRICAO, QUANTIDADE) values (" + C + ", " +
                C + ", " + G + "1, " + Nome + ", 1)",
            "insert into PRENOTA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATA, CANCELADO, VALORTOTAL) values (" + C +
                ", " + E + ", " + C + ", " + C + ", '2026-03-10', 'N', 50)",
            "insert into ITENSPRENOTA (PK, FK_PRENOTA, FK_GRADEPRODUTOS, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE,"
            " VALORUNITARIO, VALORTOTAL) values (" + C + ", " + C + ", " + G + "1, 1, " + Nome + ", 5, 10, 50)",
        });
  }
  for (const char* Tabela : CadastrosDaEmpresa)
    for (const char* Linha : {"(10, 1)", "(20, 2)"})
      Comandos.push_back(std::string("insert into ") + Tabela + " (PK, FK_EMPRESAS) values " + Linha);
  Executa(B.Banco, Comandos);
}

// The keys of company 1's row and of company 2's in each master table.
const std::map<std::string, std::pair<int, int>> ChavesDasTabelas = {
    {"PEDIDOVENDA", {100, 200}}, {"NOTAFISCALSAIDA", {100, 200}}, {"ORCAMENTO", {100, 200}},
    {"NOTAFISCALENTRADA", {100, 200}}, {"PEDIDOCOMPRA", {100, 200}},
    {"ENTIDADES", {100, 200}},   {"PRODUTOS", {10, 20}},          {"GRADEPRODUTO", {101, 201}},
    {"VENDEDOR", {10, 20}},      {"GRUPOPRODUTOS", {10, 20}},     {"PARCPAGARRECEBER", {100, 200}},
    {"TABELAPRECOVENDA", {10, 20}},  {"SERIENOTA", {10, 20}},        {"ITENSORCAMENTO", {100, 200}},
    {"ORDEMPRODUCAO", {100, 200}}, {"APONTAMENTOPRODUCAO", {100, 200}}, {"COMPOSICAOORDEMPRODUCAO", {100, 200}},
    {"ITENSPEDIDOVENDA", {100, 200}},
    {"FASESORDEMPRODUCAO", {100, 200}},
    {"ENTREGAPEDIDOVENDA", {100, 200}},
    {"PEDIDOMANUTENCAO", {100, 200}},
    {"ORCAMENTOMANUTENCAO", {100, 200}},
    {"LOCACAO", {100, 200}},
    {"ITENSLOCACAO", {100, 200}},
    {"ITENSCONTRATO", {100, 200}},
    {"CONTRATOS", {100, 200}},
    {"PRENOTA", {100, 200}},
    {"COTACAO", {100, 200}},
    {"CLIENTEPRODUTO", {100, 200}},
    {"ITENSNOTAFISCALSAIDA", {100, 200}},
};

// The key of the table's row of company 1 and of company 2.
std::pair<int, int> ChavesDaTabela(const std::string& Tabela) {
  for (const char* C : CadastrosDaEmpresa)
    if (Tabela == C) return {10, 20};
  const auto Chaves = ChavesDasTabelas.find(Tabela);
  if (Chaves == ChavesDasTabelas.end()) throw std::logic_error("tabela sem linhas das duas empresas: " + Tabela);
  return Chaves->second;
}

// The read-only providers that read no company's rows, and why.
const std::map<std::string, std::string> SemEmpresa = {
    {"dspConMarcas", "as marcas são de todas as empresas"},
};

std::unique_ptr<TKvSocketConnection> EntraNoEscopo(const TServidorTeste& Servidor, const std::string& Usuario) {
  std::unique_ptr<TKvSocketConnection> C = Servidor.Conecta();
  if (!C->Login(Usuario, SenhaEscopo)) throw std::runtime_error("login de teste recusado: " + Usuario);
  return C;
}

std::string ErroDaLeitura(const std::function<void()>& Pedido) {
  try {
    Pedido();
  } catch (const EErroServidor& E) {
    return E.what();
  }
  return {};
}

// A value that filters nothing out, of the kind the parameter's name tells
// (the server describes no parameter's type): a key (i, FK_, PK) 0, a date
// (d) the empty date, a text (s, c) empty.
TValor ValorNeutro(const std::string& Nome) {
  const std::string Maiusculo = Utf8::Maiusculas(Nome);
  if (Maiusculo.rfind("FK_", 0) == 0 || Maiusculo.rfind("PK", 0) == 0 || Nome[0] == 'i' || Nome[0] == 'I') return I(0);
  if (Nome[0] == 'd') return Vazia();
  if (Nome[0] == 's' || Nome[0] == 'c') return T("");
  return TValor();
}

// The provider's parameters as the user's own read of company 1 gives them.
TParams Proprios(TParams Params, const DefinicaoProvedor& Provedor) {
  for (int I = 0; I < Params.Count(); ++I) {
    TParam& P = Params[I];
    if (ParamDeEmpresa(P.Name) || ParamDeGrupo(P.Name))
      P.Value = ::I(1);
    else if (ParamDeConsolidacao(P.Name))
      P.Value = T("N");
    else
      P.Value = ValorNeutro(P.Name);
  }
  for (const DefinicaoChaveMestre& M : Provedor.ChavesMestre)
    Params.ParamByName(M.Param).Value = ::I(ChavesDaTabela(M.Tabela).first);
  return Params;
}

// The parameters with those that Escolhe picks given Valor; none picked: nullopt.
std::optional<TParams> Trocados(TParams Params, const std::function<bool(const std::string&)>& Escolhe,
                                const TValor& Valor) {
  bool Algum = false;
  for (int I = 0; I < Params.Count(); ++I)
    if (Escolhe(Params[I].Name)) {
      Params[I].Value = Valor;
      Algum = true;
    }
  if (!Algum) return std::nullopt;
  return Params;
}

bool TemParamDe(const TParams& Params, const std::function<bool(const std::string&)>& Escolhe) {
  for (int I = 0; I < Params.Count(); ++I)
    if (Escolhe(Params[I].Name)) return true;
  return false;
}

// The query modules: the catalogue's classes named TRDMCon or TRDmCon and a
// capital.
std::vector<std::pair<std::string, const DefinicaoModulo*>> ModulosDeConsulta() {
  std::vector<std::pair<std::string, const DefinicaoModulo*>> R;
  for (const TPropriedadeModulo& P : PropriedadesModulos())
    if (const DefinicaoModulo* D = *P.Classe ? CatalogoModulos().Procura(P.Classe) : nullptr)
      if (D->Classe.size() > 7 && (D->Classe.rfind("TRDMCon", 0) == 0 || D->Classe.rfind("TRDmCon", 0) == 0) &&
          std::isupper(static_cast<unsigned char>(D->Classe[7])))
        R.emplace_back(P.Propriedade, D);
  return R;
}

class EscopoConsultas : public ::testing::Test {
protected:
  void SetUp() override { CriaEscopo(Servidor); }
  // The error of the read, or the column's values of its rows joined by " ";
  // the parameters not given as the own company's read has them.
  static std::string Le(TKvSocketConnection& Conexao, const std::string& Modulo, const std::string& Provedor,
                        const std::vector<std::pair<std::string, TValor>>& Valores, const std::string& Coluna) {
    TKvSharedConnection M;
    M.ParentConnection = &Conexao;
    M.ChildName = Modulo;
    TParams Params = Proprios(M.GetParams(Provedor), *ProcuraProvedor(*CatalogoModulos().Procura("TR" + Modulo), Provedor));
    // Every parameter of the name: a text may repeat one.
    for (const auto& [Nome, Valor] : Valores) {
      Params.ParamByName(Nome).Value = Valor;
      for (int I = 0; I < Params.Count(); ++I)
        if (Utf8::IguaisSemCaixa(Params[I].Name, Nome)) Params[I].Value = Valor;
    }
    std::string R;
    const std::string Erro = ErroDaLeitura([&] {
      const TPacoteDados P = DecodificaPacote(M.AS_GetRecords(Provedor, -1, false, "", Params));
      const size_t Indice = static_cast<size_t>(ProcuraFieldDef(P.Campos, Coluna) - P.Campos.data());
      for (const TLinhaPacote& L : P.Linhas) {
        const TValor& V = L.Valores.at(Indice);
        R += (R.empty() ? "" : " ") + (V.EhInteiro()                       ? std::to_string(V.ComoInteiro())
                                       : V.Tipo() == TTipoValor::Decimal ? V.ComoDecimal().ParaTexto()
                                                                         : V.ComoTexto());
      }
    });
    return Erro.empty() ? R : Erro;
  }
  TServidorTeste Servidor;
};

TEST_F(EscopoConsultas, CadaConsultaSoLeAsEmpresasDoUsuario) {
  std::unique_ptr<TKvSocketConnection> Uma = EntraNoEscopo(Servidor, "UMA");
  std::unique_ptr<TKvSocketConnection> Grupo = EntraNoEscopo(Servidor, "GRUPO");
  const std::string Empresa2 = MensagemAcessoNegadoEmpresa("2"), Empresa3 = MensagemAcessoNegadoEmpresa("3");
  int Provedores = 0;
  for (const auto& [Propriedade, Modulo] : ModulosDeConsulta()) {
    std::vector<const DefinicaoProvedor*> DoModulo;
    for (const DefinicaoProvedor& P : Modulo->Provedores) DoModulo.push_back(&P);
    for (const DefinicaoModulo& D : Modulo->DataModules)
      for (const DefinicaoProvedor& P : D.Provedores) DoModulo.push_back(&P);
    TKvSharedConnection DeUma, DoGrupo;
    DeUma.ParentConnection = Uma.get();
    DoGrupo.ParentConnection = Grupo.get();
    DeUma.ChildName = DoGrupo.ChildName = Propriedade;
    for (const DefinicaoProvedor* Provedor : DoModulo) {
      // A consent's read verifies a user's password; it reads no company's rows.
      if (Provedor->Papel == TPapelProvedor::Autorizante) continue;
      SCOPED_TRACE(Propriedade + "." + Provedor->Nome);
      ++Provedores;
      const TParams Params = Proprios(DeUma.GetParams(Provedor->Nome), *Provedor);
      // Each read names its companies, or its master's row; a provider that
      // saves answers no row to a read.
      if (Provedor->SomenteLeitura && !SemEmpresa.count(Provedor->Nome)) {
        EXPECT_TRUE(TemParamDe(Params, ParamDeEmpresa) || !Provedor->ChavesMestre.empty());
      }
      struct TCaso {
        std::string Caso;
        TKvSharedConnection* Conexao;
        std::optional<TParams> Params;
        std::string Erro;
      };
      std::vector<TCaso> Casos = {
          {"a própria empresa", &DeUma, Params, ""},
          {"a empresa 2", &DeUma, Trocados(Params, ParamDeEmpresa, I(2)), Empresa2},
          {"a empresa 3", &DeUma, Trocados(Params, ParamDeEmpresa, I(3)), Empresa3},
          {"o grupo 2", &DeUma, Trocados(Params, ParamDeGrupo, I(2)), Empresa3},
      };
      if (TemParamDe(Params, ParamDeEmpresa) || TemParamDe(Params, ParamDeGrupo)) {
        Casos.push_back(
            {"consolidado sem a empresa 2", &DeUma, Trocados(Params, ParamDeConsolidacao, T("S")), Empresa2});
        Casos.push_back({"consolidado com todo o grupo", &DoGrupo, Trocados(Params, ParamDeConsolidacao, T("S")), ""});
      }
      for (const DefinicaoChaveMestre& M : Provedor->ChavesMestre) {
        Casos.push_back({"a linha da empresa 2 em " + M.Param, &DeUma,
                         Trocados(
                             Params, [&](const std::string& N) { return Utf8::IguaisSemCaixa(N, M.Param); },
                             I(ChavesDaTabela(M.Tabela).second)),
                         Empresa2});
        Casos.push_back({"a linha da empresa 2 em " + M.Param + " por quem a tem", &DoGrupo,
                         Trocados(
                             Params, [&](const std::string& N) { return Utf8::IguaisSemCaixa(N, M.Param); },
                             I(ChavesDaTabela(M.Tabela).second)),
                         ""});
      }
      if (!Provedor->SomenteLeitura) {
        EXPECT_TRUE(DecodificaPacote(DeUma.AS_GetRecords(Provedor->Nome, -1, false, "", Params)).Linhas.empty());
      }
      for (const TCaso& C : Casos) {
        if (!C.Params) continue;
        SCOPED_TRACE(C.Caso);
        EXPECT_EQ(ErroDaLeitura([&] { C.Conexao->AS_GetRecords(Provedor->Nome, -1, false, "", *C.Params); }), C.Erro);
      }
    }
  }
  EXPECT_GE(Provedores, 33);
}

// Another company's orders by a consolidation, its order's and invoice's
// items and its customer's profile by key and the group's stock, refused to
// a user of one company; what they would answer, as the administrator reads
// it; and the reads of the user's own company and of a user of the whole
// group.
TEST_F(EscopoConsultas, PedidosEItensDeOutraEmpresa) {
  std::unique_ptr<TKvSocketConnection> Uma = EntraNoEscopo(Servidor, "UMA");
  std::unique_ptr<TKvSocketConnection> Grupo = EntraNoEscopo(Servidor, "GRUPO");
  std::unique_ptr<TKvSocketConnection> Administrador = Servidor.Conecta();
  EntraComoAdministrador(*Administrador);
  const std::string Empresa2 = MensagemAcessoNegadoEmpresa("2");
  const struct {
    const char* Caso;
    TKvSocketConnection* Conexao;
    const char* Modulo;
    const char* Provedor;
    std::vector<std::pair<std::string, TValor>> Valores;
    const char* Coluna;
    std::string Resposta;
  } Casos[] = {
      {"o perfil do cliente da empresa", Uma.get(), "DMPerfilCliente", "dspPerfilCliente", {{"Pk", I(100)}}, "PK",
       "100"},
      {"o perfil do cliente da empresa 2", Uma.get(), "DMPerfilCliente", "dspPerfilCliente", {{"Pk", I(200)}}, "PK",
       Empresa2},
      {"as compras do cliente no grupo", Uma.get(), "DMPerfilCliente", "dspHistoricoCompras",
       {{"FK_Entidades", I(100)}, {"sConsolidado", T("S")}}, "VALOR", Empresa2},
      {"o saldo da empresa", Uma.get(), "DMProcedures", "dspSaldoEstoqueProduto",
       {{"FK_GRADEPRODUTO", I(101)}, {"DATALANCAMENTO", Data(2026, 3, 10)}, {"EMPENHADO", T("N")}}, "SALDOESTOQUE",
       "0.000000"},
      {"o saldo do grupo", Uma.get(), "DMProcedures", "dspSaldoEstoqueProduto",
       {{"FK_GRADEPRODUTO", I(101)}, {"DATALANCAMENTO", Data(2026, 3, 10)}, {"EMPENHADO", T("N")},
        {"CONSOLIDAGRUPO", T("S")}},
       "SALDOESTOQUE", Empresa2},
      {"os pedidos da empresa", Uma.get(), "DMConPedidoVenda", "dspConPedidoSaida", {{"sEmAberto", T("S")}},
       "NOMECLIENTE", "PROPRIO"},
      {"os pedidos do grupo", Uma.get(), "DMConPedidoVenda", "dspConPedidoSaida",
       {{"sEmAberto", T("S")}, {"sConsolidado", T("S")}}, "NOMECLIENTE", Empresa2},
      {"os pedidos do grupo por quem tem o grupo", Grupo.get(), "DMConPedidoVenda", "dspConPedidoSaida",
       {{"sEmAberto", T("S")}, {"sConsolidado", T("S")}}, "NOMECLIENTE", "PROPRIO ALHEIO"},
      {"os pedidos do grupo pelo administrador", Administrador.get(), "DMConPedidoVenda", "dspConPedidoSaida",
       {{"sEmAberto", T("S")}, {"sConsolidado", T("S")}}, "NOMECLIENTE", "PROPRIO ALHEIO"},
      {"os itens do pedido da empresa", Uma.get(), "DMConPedidoVenda", "dspPedidoSaidaItens", {}, "DESCRICAO",
       "PROPRIO"},
      {"os itens do pedido da empresa 2", Uma.get(), "DMConPedidoVenda", "dspPedidoSaidaItens",
       {{"iFK_PedidoVenda", I(200)}}, "DESCRICAO", Empresa2},
      {"os itens do pedido da empresa 2 pelo administrador", Administrador.get(), "DMConPedidoVenda",
       "dspPedidoSaidaItens", {{"iFK_PedidoVenda", I(200)}}, "DESCRICAO", "ALHEIO"},
      {"os itens da nota da empresa", Uma.get(), "DMConNotaSaida", "dspConItensNotaSaida", {}, "DESCRICAO",
       "PROPRIO"},
      {"os itens da nota da empresa 2", Uma.get(), "DMConNotaSaida", "dspConItensNotaSaida",
       {{"FK_NotaFiscalSaida", I(200)}}, "DESCRICAO", Empresa2},
      {"os itens da nota da empresa 2 pelo administrador", Administrador.get(), "DMConNotaSaida",
       "dspConItensNotaSaida", {{"FK_NotaFiscalSaida", I(200)}}, "DESCRICAO", "ALHEIO"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(Le(*C.Conexao, C.Modulo, C.Provedor, C.Valores, C.Coluna), C.Resposta);
  }
}

// The edges: the rows every company of a group shares and those of no
// company, a group of no company, a key of no row and the values of a
// consolidation flag.
TEST_F(EscopoConsultas, LinhasDeGrupoChavesSemLinhaEConsolidacoes) {
  {
    TBancoTeste B(Servidor.Arquivo());
    Executa(B.Banco, {
        "insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (3, 3, 'VAZIO')",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 'P30', 'OUTRO GRUPO', 2)",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_GRUPOEMPRESAS) values (40, 'P40', 'DO GRUPO', 1)",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO) values (50, 'P50', 'DE TODAS')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (301, 30, 'P30', 'OUTRO GRUPO')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (401, 40, 'P40', 'DO GRUPO')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (501, 50, 'P50', 'DE TODAS')",
    });
  }
  std::unique_ptr<TKvSocketConnection> Uma = EntraNoEscopo(Servidor, "UMA");
  const std::string Empresa2 = MensagemAcessoNegadoEmpresa("2"), Empresa3 = MensagemAcessoNegadoEmpresa("3");
  const auto Pedidos = [](std::vector<std::pair<std::string, TValor>> Valores) {
    Valores.emplace_back("sEmAberto", T("S"));
    return Valores;
  };
  const struct {
    const char* Caso;
    const char* Modulo;
    const char* Provedor;
    std::vector<std::pair<std::string, TValor>> Valores;
    const char* Coluna;
    std::string Resposta;
  } Casos[] = {
      {"um produto do grupo da empresa", "DMConDisponivelVendas", "dspGradeDisponivelVenda", {{"iFK_Produtos", I(40)}},
       "CODIGOPRODUTO", "P40"},
      {"um produto de outro grupo", "DMConDisponivelVendas", "dspGradeDisponivelVenda", {{"iFK_Produtos", I(30)}},
       "CODIGOPRODUTO", Empresa3},
      {"um produto de nenhuma empresa", "DMConDisponivelVendas", "dspGradeDisponivelVenda", {{"iFK_Produtos", I(50)}},
       "CODIGOPRODUTO", "P50"},
      {"a grade de um produto de outro grupo", "DMConDisponivelVendas", "dspConDisponivelVenda",
       {{"iFK_Produto", I(301)}}, "NSALDO", Empresa3},
      {"um pedido que não existe", "DMConPedidoVenda", "dspPedidoSaidaItens", {{"iFK_PedidoVenda", I(999)}},
       "DESCRICAO", ""},
      {"um grupo sem empresas", "DMConPedidoVenda", "dspConPedidoSaida", Pedidos({{"iFK_GrupoEmpresas", I(3)}}),
       "NOMECLIENTE", "PROPRIO"},
      {"consolidado em minúscula", "DMConPedidoVenda", "dspConPedidoSaida", Pedidos({{"sConsolidado", T("s")}}),
       "NOMECLIENTE", Empresa2},
      {"consolidado vazio", "DMConPedidoVenda", "dspConPedidoSaida", Pedidos({{"sConsolidado", T("")}}),
       "NOMECLIENTE", "PROPRIO"},
      {"consolidado nulo", "DMConPedidoVenda", "dspConPedidoSaida", Pedidos({{"sConsolidado", TValor()}}),
       "NOMECLIENTE", "PROPRIO"},
      {"consolidado sem o grupo, que é o da empresa", "DMConPedidoVenda", "dspConPedidoSaida",
       Pedidos({{"sConsolidado", T("S")}, {"iFK_GrupoEmpresas", I(0)}}), "NOMECLIENTE", Empresa2},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(Le(*Uma, C.Modulo, C.Provedor, C.Valores, C.Coluna), C.Resposta);
  }
}

// The utilities touch only the user's companies' rows: the addresses whose
// municipality code is filled are his entities', and a transfer of another
// company's entity or product variant is refused before it runs.
TEST_F(EscopoConsultas, UtilitariosSoTratamDasLinhasDoUsuario) {
  {
    TBancoTeste B(Servidor.Arquivo());
    Executa(B.Banco, {"insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, CEP) values (1, 100, '01310-100')",
                      "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, CEP) values (2, 200, '20040-020')"});
  }
  std::unique_ptr<TKvSocketConnection> Uma = EntraNoEscopo(Servidor, "UMA");
  std::unique_ptr<TKvSocketConnection> Grupo = EntraNoEscopo(Servidor, "GRUPO");
  const std::string Empresa2 = MensagemAcessoNegadoEmpresa("2");
  const struct {
    const char* Caso;
    TKvSocketConnection* Conexao;
    const char* Provedor;
    std::vector<std::pair<std::string, TValor>> Valores;
    const char* Coluna;
    std::string Resposta;
  } Casos[] = {
      {"os endereços da empresa", Uma.get(), "dspAualizaCodMunicEntidades", {}, "CEP", "01310-100"},
      {"os endereços da empresa 2", Uma.get(), "dspAualizaCodMunicEntidades", {{"FK_EMPRESAS", I(2)}}, "CEP",
       Empresa2},
      {"os endereços da empresa 2 por quem a tem", Grupo.get(), "dspAualizaCodMunicEntidades",
       {{"FK_EMPRESAS", I(2)}}, "CEP", "20040-020"},
      {"a entidade de origem da empresa 2", Uma.get(), "dspSPRTransferenciaMovimentoEntidade",
       {{"IPKENTIDADEORIGEM", I(200)}, {"IPKENTIDADEDESTINO", I(100)}, {"SAPAGAORIGEM", T("N")}}, "IRESULT",
       Empresa2},
      {"a entidade de destino da empresa 2", Uma.get(), "dspSPRTransferenciaMovimentoEntidade",
       {{"IPKENTIDADEORIGEM", I(100)}, {"IPKENTIDADEDESTINO", I(200)}, {"SAPAGAORIGEM", T("N")}}, "IRESULT",
       Empresa2},
      {"o produto de origem da empresa 2", Uma.get(), "dspSPRTransferenciaMovimentoProduto",
       {{"IPKPRODUTOORIGEM", I(201)}, {"IPKPRODUTODESTINO", I(101)}, {"SAPAGAORIGEM", T("N")}}, "IRESULT",
       Empresa2},
      {"o produto de destino da empresa 2", Uma.get(), "dspSPRTransferenciaMovimentoProduto",
       {{"IPKPRODUTOORIGEM", I(101)}, {"IPKPRODUTODESTINO", I(201)}, {"SAPAGAORIGEM", T("N")}}, "IRESULT",
       Empresa2},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(Le(*C.Conexao, "DMUtilitarios", C.Provedor, C.Valores, C.Coluna), C.Resposta);
  }
  TBancoTeste B(Servidor.Arquivo());
  EXPECT_EQ(Linhas(B.Banco, "select count(*) from ENTIDADES where PK in (100, 200)"), (TLinhas{{"2"}}));
}

// Every master key that a provider of any module declares: another
// company's row is refused before the read to a user without that company,
// never to one with it.
TEST_F(EscopoConsultas, CadaChaveMestreConfereAEmpresaDaLinha) {
  std::unique_ptr<TKvSocketConnection> Uma = EntraNoEscopo(Servidor, "UMA");
  std::unique_ptr<TKvSocketConnection> Grupo = EntraNoEscopo(Servidor, "GRUPO");
  const std::string Empresa2 = MensagemAcessoNegadoEmpresa("2");
  int Chaves = 0;
  for (const TPropriedadeModulo& P : PropriedadesModulos()) {
    const DefinicaoModulo* Modulo = *P.Classe ? CatalogoModulos().Procura(P.Classe) : nullptr;
    if (!Modulo) continue;
    std::vector<const DefinicaoProvedor*> ComChaves;
    for (const DefinicaoProvedor& Q : Modulo->Provedores)
      if (!Q.ChavesMestre.empty()) ComChaves.push_back(&Q);
    for (const DefinicaoModulo& D : Modulo->DataModules)
      for (const DefinicaoProvedor& Q : D.Provedores)
        if (!Q.ChavesMestre.empty()) ComChaves.push_back(&Q);
    TKvSharedConnection DeUma, DoGrupo;
    DeUma.ParentConnection = Uma.get();
    DoGrupo.ParentConnection = Grupo.get();
    DeUma.ChildName = DoGrupo.ChildName = P.Propriedade;
    for (const DefinicaoProvedor* Provedor : ComChaves) {
      const TParams Params = Proprios(DeUma.GetParams(Provedor->Nome), *Provedor);
      for (const DefinicaoChaveMestre& M : Provedor->ChavesMestre) {
        SCOPED_TRACE(std::string(P.Propriedade) + "." + Provedor->Nome + " " + M.Param);
        ++Chaves;
        const std::optional<TParams> Alheia =
            Trocados(Params, [&](const std::string& N) { return Utf8::IguaisSemCaixa(N, M.Param); },
                     I(ChavesDaTabela(M.Tabela).second));
        EXPECT_EQ(ErroDaLeitura([&] { DeUma.AS_GetRecords(Provedor->Nome, -1, false, "", *Alheia); }), Empresa2);
        EXPECT_NE(ErroDaLeitura([&] { DoGrupo.AS_GetRecords(Provedor->Nome, -1, false, "", *Alheia); }), Empresa2);
      }
    }
  }
  EXPECT_GE(Chaves, 48);
}

}  // namespace
