#include "server/modules/Modulos.h"

// An entity's addresses of one kind: "F" residential and commercial, "E"
// delivery and pick-up, "S" service; another letter selects nothing.
extern const DefinicaoModulo DMManEnderecosEntidade{
    .Classe = "TRDMManEnderecosEntidade",
    .Transacoes = {{"TrEnderecoEntidade"}},
    .Atualizacoes = {{.Nome = "updEnderecoEntidade", .Tabela = "ENTIDADESENDERECOS"}},
    .Queries = {{.Nome = "QEnderecoEntidade",
                 .Sql = "with P as (select cast(:iFK_Entidades as integer) as Entidade,\n"
                        "  cast(:sTipoEndereco as varchar(1)) as Tipo from rdb$database)\n"
                        "select A.Pk, A.FK_TipoEnderecos, A.FK_Estados, A.FK_Entidades, A.Endereco, A.Numero,\n"
                        "  A.Complemento, A.Bairro, A.Cidade, A.CEP, A.CodigoMunicipio, A.CNPJ, E.SiglaEstados\n"
                        "from P\n"
                        "  join EntidadesEnderecos A on A.FK_Entidades = P.Entidade\n"
                        "  left outer join Estados E on E.Pk = A.FK_Estados\n"
                        "where (P.Tipo = 'F' and A.FK_TipoEnderecos in (1, 2))\n"
                        "  or (P.Tipo = 'E' and A.FK_TipoEnderecos in (4, 5))\n"
                        "  or (P.Tipo = 'S' and A.FK_TipoEnderecos = 6)\n"
                        "order by A.Pk",
                 .Transacao = "TrEnderecoEntidade",
                 .Atualizacao = "updEnderecoEntidade"}},
    .Provedores = {{.Nome = "dspEnderecoEntidade", .DataSet = "QEnderecoEntidade"}},
};
