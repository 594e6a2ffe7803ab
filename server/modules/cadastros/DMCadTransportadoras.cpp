#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"
#include "server/modules/clientes/DetalhesEntidade.h"

// The carrier with its addresses of types 1 and 2, phones, internet
// addresses and contacts in one nest.
namespace {

DefinicaoQuery DetalheTransportadora(const char* Nome, const char* Atualizacao, std::string Sql) {
  return {.Nome = Nome,
          .Sql = std::move(Sql),
          .Transacao = "TrTransportadoras",
          .Atualizacao = Atualizacao,
          .Mestre = "QTransportadoras",
          .FieldLink = "FK_ENTIDADES"};
}

}  // namespace

extern const DefinicaoModulo DMCadTransportadoras{
    .Classe = "TRDMCadTransportadoras",
    .Transacoes = {{"TrTransportadoras"}},
    .Atualizacoes = {{.Nome = "updTransportadoras", .Tabela = "ENTIDADES"},
                     {.Nome = "updEnderecos", .Tabela = "ENTIDADESENDERECOS"},
                     {.Nome = "updTelefones", .Tabela = "ENTIDADESTELEFONE"},
                     {.Nome = "updInternet", .Tabela = "ENTIDADESINTERNET"},
                     {.Nome = "updContatos", .Tabela = "ENTIDADESCONTATO"}},
    .Queries = {{.Nome = "QTransportadoras",
                 .Sql = "select E.Pk, E.Fornecedor, E.Despesa, E.Transportadora, E.FK_TipoConceito, E.FK_Situacao,\n"
                        "  E.FK_TipoBloqueio, E.FK_GrupoEmpresas, E.FK_Empresas, E.Codigo, E.Nome, E.NomeReduzido,\n"
                        "  E.CNPJ, E.InscricaoEstadual, E.CPF, E.RG, E.DataCadastro, E.PessoaJuridica, E.Observacao,\n"
                        "  E.FK_Paises, E.SimplesNacional, E.Fk_Regiao\n"
                        "from Entidades E\n"
                        "where " + ChaveOuTodas("E") + " and (cast(:Pk as integer) <> 0 or E.Transportadora = 'S')\n"
                        "  and " + EscopoEmpresa("E"),
                 .Transacao = "TrTransportadoras",
                 .Atualizacao = "updTransportadoras"},
                DetalheTransportadora("QEnderecos", "updEnderecos", SqlEnderecosEntidade(false, 3)),
                DetalheTransportadora("QTelefones", "updTelefones", SqlTelefonesEntidade),
                DetalheTransportadora("QInternet", "updInternet", SqlInternetEntidade(false)),
                DetalheTransportadora("QContatos", "updContatos", SqlContatosEntidade)},
    .Provedores = {{.Nome = "dspCadTransportadoras", .DataSet = "QTransportadoras"}},
};
