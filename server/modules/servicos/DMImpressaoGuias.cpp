#include "platform/data/Recusas.h"
#include "server/modules/Modulos.h"

// The guides of the taxes a customer withheld from a service invoice: the
// invoice by key (its company checked against the session's), when it is
// neither cancelled nor denied and withheld the INSS, the IRRF or the PIS,
// COFINS and CSLL, with its billing address and the issuing company.
namespace {

const char* const SqlImpressaoGuias =
    "select N.Pk, N.CodigoNota, N.DataEmissao, N.NomeCliente, N.CNPJ, N.CPF, N.ValorInss, N.ValorIrRetido,\n"
    "  N.ValorOutrosImpServ,\n"
    "  A.Endereco, A.Numero, A.Bairro, A.Cidade, A.UF, A.CEP, A.Complemento as ComplementoEndereco,\n"
    "  E.NomeReduz as NomeEmpresa, E.Endereco as EnderecoEmpresa, E.Numero as NumeroEmpresa,\n"
    "  E.Complemento as ComplementoEmpresa, E.Bairro as BairroEmpresa, E.Municipio as CidadeEmpresa,\n"
    "  E.CEP as CepEmpresa, E.CNPJ as CNPJEmpresa, E.CPF as CPFEmpresa, S.SiglaEstados as UFEmpresa\n"
    "from NotaFiscalSaida N\n"
    "  left outer join EnderecosNFSaida A on A.FK_NotaFiscalSaida = N.Pk and A.FK_TipoEndereco = 2\n"
    "  join Empresas E on E.Pk = N.FK_Empresas\n"
    "  left outer join Estados S on S.Pk = E.FK_Estados\n"
    "where N.Pk = :iPkNota and coalesce(N.StatusNota, '') not in ('C', 'D')\n"
    "  and (coalesce(N.ValorInss, 0) <> 0 or coalesce(N.ValorIrRetido, 0) <> 0\n"
    "    or coalesce(N.ValorOutrosImpServ, 0) <> 0)\n"
    "order by N.CodigoNota";

}  // namespace

extern const DefinicaoModulo DMImpressaoGuias{
    .Classe = "TRDMImpressaoGuias",
    .Transacoes = {{"TrImpressaoGuias"}},
    .Queries = {{.Nome = "QImpressaoGuias", .Sql = SqlImpressaoGuias, .Transacao = "TrImpressaoGuias"}},
    .Provedores = {{.Nome = "dspImpressaoGuias",
                    .DataSet = "QImpressaoGuias",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iPkNota", "NOTAFISCALSAIDA"}}}},
};
