#include "server/modules/Modulos.h"

namespace {

constexpr const char* TransacaoContmatic = "trExportacaoFiscalContmatic";

// An invoice's items ordered by CFOP, ICMS taxation type and rate, with the
// product's IPI classification; Itens linked by Ligacao, its grid item Grade;
// PisCofins the PIS situation's taxation letter, or "" where none is read.
DefinicaoQuery ItensNotaContmatic(const char* Nome, const char* Itens, const char* Ligacao, const char* Grade,
                                  const char* Mestre, bool PisCofins) {
  return {
      .Nome = Nome,
      .Sql =
          std::string("select substring(NF.CodigoNatureza from 1 for 5) as NaturezaFiscal,\n") +
          "  SI.TipoTributacao as TipoTributacaoIcms, SP.TipoTributacao as TipoTributacaoIpi,\n" +
          (PisCofins ? "  SC.TipoTributacao as TipoTributacaoPisCofins,\n" : "") +
          "  I.AliquotaIcms, I.ValorUnitario, I.QuantidadeItem, I.BaseIcms, I.ValorIcms, I.BaseIcmsSubstTrib,\n" +
          "  I.ValorIcmsSubstTrib, I.BaseIpi, I.ValorIpi, I.ValorTotal, I.FreteProporcional, I.SeguroProporcional,\n" +
          "  I.DespAcessoriaProporcional, I.DescontoProporcional, C.Codigo as CodigoClasFiscal,\n" +
          "  C.Descricao as DescricaoClasFiscal\n" + "from " + Itens + " I\n" +
          "  left join NaturezaFiscal NF on NF.Pk = I.FK_NaturezaFiscal\n" +
          "  left join SituacaoTributariaIcms SI on SI.Pk = I.FK_SituacaoTributariaIcms\n" +
          "  left join SituacaoTributariaIpi SP on SP.Pk = I.FK_SituacaoTributariaIpi\n" +
          (PisCofins ? "  left join SituacaoTributariaPisCofins SC on SC.Pk = I.FK_SituacaoTributariaPis\n" : "") +
          "  left join GradeProduto G on G.Pk = I." + Grade + "\n" +
          "  left join Produtos P on P.Pk = G.FK_Produtos\n" +
          "  left join ClassificacaoFiscalIpi C on C.Pk = P.FK_ClassificacaoFiscalIpi\n" + "where I." + Ligacao +
          " = :Pk\n" + "order by 1, 2, I.AliquotaIcms, I.CodItem, I.Pk",
      .Transacao = TransacaoContmatic,
      .Mestre = Mestre};
}

}  // namespace

// What the Contmatic bookkeeping files read: the company's outgoing-table
// invoices and its received invoices issued in a period, each with its items
// by CFOP, taxation type and rate, the participant's state, registration and
// accounts; the company's state and its default customer and supplier
// accounts. The company's group is read from the company.
extern const DefinicaoModulo DMExportacaoFiscalContmatic{
    .Classe = "TRDMExportacaoFiscalContmatic",
    .Transacoes = {{TransacaoContmatic}},
    .Queries =
        {{.Nome = "QNotasSaidas",
          .Sql = "select N.Pk, N.DataEmissao, N.DataSaida, N.CodigoNota, S.SerieNotaFiscal, S.Especie, N.Cnpj,\n"
                 "  N.CPF, N.InscEstadual, N.NomeCliente,\n"
                 "  (select first 1 A.UF from EnderecosNFSaida A\n"
                 "   where A.FK_NotaFiscalSaida = N.Pk and A.FK_TipoEndereco = 2 order by A.Pk) as UF,\n"
                 "  D.ContaCliente, D.ContaFornecedor, coalesce(O.OperacaoDevolucao, 'N') as OperacaoDevolucao,\n"
                 "  coalesce(O.CalculaIcmsSimples, 'N') as CalculaIcmsSimples\n"
                 "from NotaFiscalSaida N\n"
                 "  left join SerieNota S on S.Pk = N.FK_SerieNota\n"
                 "  left join OpNotaFiscal O on O.Pk = N.FK_OpNotaFiscal\n"
                 "  left join EntidadesDadosContabeis D on D.FK_Entidades = N.FK_Entidades\n"
                 "where N.FK_Empresas = :FK_EMPRESAS and N.DataEmissao between :DataInicial and :DataFinal\n"
                 "order by N.DataEmissao, N.CodigoNota, S.CodSerieNota, N.Cnpj, N.CPF, N.Pk",
          .Transacao = TransacaoContmatic},
         ItensNotaContmatic("QBaseIcmsNotaSaida", "ItensNotaFiscalSaida", "FK_NotaFiscalSaida", "FK_GradeProdutos",
                            "QNotasSaidas", true),
         {.Nome = "QNotasEntradas",
          .Sql = "select N.Pk, N.DataEmissao, N.DataLancamento, N.CodigoNota, N.SerieNota, N.Especie, F.Cnpj, F.CPF,\n"
                 "  F.InscricaoEstadual, F.Nome as NomeFornecedor, A.SiglaEstado as UF, D.ContaCliente,\n"
                 "  D.ContaFornecedor, coalesce(O.OperacaoDevolucao, 'N') as OperacaoDevolucao\n"
                 "from NotaFiscalEntrada N\n"
                 "  left join Entidades F on F.Pk = N.FK_Entidades\n"
                 "  left join PROC_ENDERECOENTIDADE(F.Pk, 2, 1) A on 1 = 1\n"
                 "  left join OpNotaFiscal O on O.Pk = N.FK_OpNotaFiscal\n"
                 "  left join EntidadesDadosContabeis D on D.FK_Entidades = N.FK_Entidades\n"
                 "where N.FK_Empresas = :FK_EMPRESAS and N.DataEmissao between :DataInicial and :DataFinal\n"
                 "order by N.DataEmissao, N.CodigoNota, N.SerieNota, F.Cnpj, F.CPF, N.Pk",
          .Transacao = TransacaoContmatic},
         ItensNotaContmatic("QBaseIcmsNotaEntrada", "ItensNotaEntrada", "FK_NotaFiscalEntrada", "FK_GradeProduto",
                            "QNotasEntradas", false),
         {.Nome = "QUFLicenciado",
          .Sql = "select S.SiglaEstados from Empresas E left join Estados S on S.Pk = E.FK_Estados\n"
                 "where E.Pk = :FK_EMPRESAS",
          .Transacao = TransacaoContmatic},
         // The group's accounts when the company has a group, else its own.
         {.Nome = "QContasIntegracaoContabil",
          .Sql = "select first 1 C.ClientesSintetico, C.FornecedoresSintetico\n"
                 "from ContasIntegracaoContabil C\n"
                 "  join Empresas E on E.Pk = :FK_EMPRESAS\n"
                 "where (E.FK_GrupoEmpresas is not null and C.FK_GrupoEmpresas = E.FK_GrupoEmpresas)\n"
                 "  or (E.FK_GrupoEmpresas is null and C.FK_Empresas = E.Pk)\n"
                 "order by C.Pk",
          .Transacao = TransacaoContmatic}},
    .Provedores = {{.Nome = "dspNotasSaidas", .DataSet = "QNotasSaidas", .SomenteLeitura = true},
                   {.Nome = "dspNotasEntradas", .DataSet = "QNotasEntradas", .SomenteLeitura = true},
                   {.Nome = "dspUFLicenciado", .DataSet = "QUFLicenciado", .SomenteLeitura = true},
                   {.Nome = "dspContasIntegracaoContabil",
                    .DataSet = "QContasIntegracaoContabil",
                    .SomenteLeitura = true}},
};
