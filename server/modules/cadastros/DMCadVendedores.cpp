#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The seller with its state's letters and commission kind's description,
// its internet addresses and its sales quotas.
namespace {

DefinicaoQuery DetalheVendedor(const char* Nome, const char* Atualizacao, std::string Sql) {
  return {.Nome = Nome,
          .Sql = std::move(Sql),
          .Transacao = "trVendedores",
          .Atualizacao = Atualizacao,
          .Mestre = "QVendedores",
          .FieldLink = "FK_VENDEDORES"};
}

}  // namespace

extern const DefinicaoModulo DMCadVendedores{
    .Classe = "TRDMCadVendedores",
    .Transacoes = {{"trVendedores"}},
    .Atualizacoes = {{.Nome = "updVendedores", .Tabela = "VENDEDOR"},
                     {.Nome = "updInternet", .Tabela = "VENDEDORINTERNET"},
                     {.Nome = "updCotaVenda", .Tabela = "COTAVENDA"}},
    .Queries = {{.Nome = "QVendedores",
                 .Sql = "select V.PK, V.FK_ESTADOS, V.FK_TIPOCOMISSAO, V.FK_ENTIDADES, V.FK_GRUPOEMPRESAS, V.FK_EMPRESAS,\n"
                        "  V.FK_USUARIOS, V.NOME, V.CODIGO, V.ENDERECO, V.NUMERO, V.BAIRRO, V.CIDADE, V.CEP,\n"
                        "  V.PERCENTUALCOMISSAO, V.TELEFONE, V.CPF, V.CNPJ, V.REPRESENTANTE, V.PESSOAJURIDICA, V.RG,\n"
                        "  V.INSCRICAOESTADUAL, V.INSCRICAOCCM, V.SomaPercComissaoProduto, V.ATIVO, V.FK_Bancos,\n"
                        "  V.Agencia, V.ContaCorrente, V.Departamento, V.FK_Regiao, V.Contato, V.Complemento,\n"
                        "  V.Observacao, V.VendaExternaAtiva, ES.SiglaEstados as SIGLAESTADOS,\n"
                        "  TC.Descricao as DESCRICAOTIPOCOMISSAO\n"
                        "from Vendedor V\n"
                        "  left outer join Estados ES on ES.Pk = V.FK_ESTADOS\n"
                        "  left outer join TipoComissao TC on TC.Pk = V.FK_TIPOCOMISSAO\n"
                        "where " + ChaveOuTodas("V") + "\n"
                        "  and " + EscopoEmpresa("V"),
                 .Transacao = "trVendedores",
                 .Atualizacao = "updVendedores"},
                DetalheVendedor("QInternet", "updInternet",
                                "select cast(I.PK as integer) as PK, I.FK_TIPOENDERECOINTERNET, I.FK_VENDEDORES, I.ENDERECOINTERNET,\n"
                                "  T.Descricao as DESCRICAOINTERNET\n"
                                "from VendedorInternet I\n"
                                "  left outer join TipoEnderecoInternet T on T.Pk = I.FK_TIPOENDERECOINTERNET\n"
                                "where I.FK_VENDEDORES = :Pk"),
                DetalheVendedor("QCotaVenda", "updCotaVenda",
                                "select cast(C.PK as integer) as PK, C.PERIODOINICIAL, C.FK_VENDEDORES, C.PERIODOFINAL, C.COTAPREVISTA\n"
                                "from CotaVenda C\n"
                                "where C.FK_VENDEDORES = :Pk")},
    .Provedores = {{.Nome = "dspCadVendedores", .DataSet = "QVendedores"}},
};
