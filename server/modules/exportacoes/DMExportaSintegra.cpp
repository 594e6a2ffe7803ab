#include "server/modules/Modulos.h"

namespace {

// The CFOP of an item: the first five characters of its nature's code.
constexpr const char* CfopItem = "substring(NF.CodigoNatureza from 1 for 5)";

// The goods invoices of the company issued in the period, outgoing ones and,
// with :sIncluiEntradas "S", its own incoming ones.
std::string NotasSaidaDoPeriodo(const char* N) {
  return std::string(N) + ".FK_Empresas = :iFk_Empresas and coalesce(" + N + ".NotaServico, 'N') = 'N'\n" + "  and " +
         N + ".DataEmissao between :dInicial and :dFinal\n" + "  and (coalesce(" + N +
         ".EntradaSaida, 'S') <> 'E' or :sIncluiEntradas = 'S')";
}

// The company's group, read from the company the session may use.
std::string Grupo(const char* Empresa) {
  return std::string("(select GE.FK_GrupoEmpresas from Empresas GE where GE.Pk = ") + Empresa + ")";
}

// The ICMS groups, IPI groups and items of an invoice of Itens (its link column Ligacao, its grid item Grade).
DefinicaoQuery GruposIcms(const char* Nome, const char* Itens, const char* Ligacao, const char* Mestre) {
  return {.Nome = Nome,
          .Sql = std::string("select ") + CfopItem + " as NaturezaFiscal, I.AliquotaIcms, SI.TipoTributacao,\n" +
                 "  sum(I.ValorTotal) as ValorTotal, sum(I.BaseIcms) as BaseIcms, sum(I.ValorIcms) as ValorIcms\n" +
                 "from " + Itens + " I\n" + "  left join NaturezaFiscal NF on NF.Pk = I.FK_NaturezaFiscal\n" +
                 "  left join SituacaoTributariaIcms SI on SI.Pk = I.FK_SituacaoTributariaIcms\n" + "where I." +
                 Ligacao + " = :Pk\n" + "group by 1, 2, 3\norder by 1, 2, 3",
          .Transacao = "TrSintegra",
          .Mestre = Mestre};
}

DefinicaoQuery GruposIpi(const char* Nome, const char* Itens, const char* Ligacao, const char* Mestre) {
  return {.Nome = Nome,
          .Sql = std::string("select ") + CfopItem + " as NaturezaFiscal, SP.TipoTributacao, I.AliquotaIpi,\n" +
                 "  sum(I.ValorTotal) as ValorTotal, sum(I.BaseIpi) as BaseIpi, sum(I.ValorIpi) as ValorIpi\n" +
                 "from " + Itens + " I\n" + "  left join NaturezaFiscal NF on NF.Pk = I.FK_NaturezaFiscal\n" +
                 "  left join SituacaoTributariaIpi SP on SP.Pk = I.FK_SituacaoTributariaIpi\n" + "where I." + Ligacao +
                 " = :Pk\n" + "group by 1, 2, 3\norder by 1, 2, 3",
          .Transacao = "TrSintegra",
          .Mestre = Mestre};
}

DefinicaoQuery ItensNota(const char* Nome, const char* Itens, const char* Ligacao, const char* Grade,
                         const char* Mestre) {
  return {
      .Nome = Nome,
      .Sql = std::string("select I.CodItem, I.QuantidadeItem, I.ValorUnitario, I.DescontoProporcional, I.BaseIcms,\n") +
             "  I.ValorIpi, I.AliquotaIcms, " + CfopItem + " as NaturezaFiscal,\n" +
             "  O.Codigo as OrigemMercadoria, SI.Codigo as SituacaoTributariaIcms, G.CodigoProduto\n" + "from " +
             Itens + " I\n" + "  join GradeProduto G on G.Pk = I." + Grade + "\n" +
             "  left join NaturezaFiscal NF on NF.Pk = I.FK_NaturezaFiscal\n" +
             "  left join OrigemMercadoria O on O.Pk = I.FK_OrigemMercadoria\n" +
             "  left join SituacaoTributariaIcms SI on SI.Pk = I.FK_SituacaoTributariaIcms\n" + "where I." + Ligacao +
             " = :Pk\n" + "order by I.CodItem, I.Pk",
      .Transacao = "TrSintegra",
      .Mestre = Mestre};
}

// The stocks of the company or of its group with the grid item's balance at Data.
std::string SaldoNosEstoques(const char* Empresa, const char* Data) {
  return std::string("Estoque ES\n") + "  left join P_SaldoEstoqueProduto(ES.Pk, " + Empresa + ", G.Pk, " + Data +
         ", 'N', 'N') B on 1 = 1\n" + "  where (ES.FK_Empresas = " + Empresa +
         " or ES.FK_GrupoEmpresas = " + Grupo(Empresa) + ")";
}

}  // namespace

// What the Sintegra file of a company and period reads: the company, its
// goods invoices of the period with their ICMS and IPI groups and items,
// its incoming invoices posted in the period, their products (and those in
// stock) and the stock balances at the inventory date. The company's group
// is read from the company, never taken from the request.
extern const DefinicaoModulo DMExportaSintegra{
    .Classe = "TRDMExportaSintegra",
    .Transacoes = {{"TrSintegra"}},
    .Queries =
        {{.Nome = "QEmpresas",
          .Sql = "select E.Cnpj, E.InscrEstad, E.Nome, E.Endereco, E.Numero, E.Complemento, E.Bairro, E.Cep,\n"
                 "  E.Municipio, E.Fax, E.Telefone, S.SiglaEstados\n"
                 "from Empresas E\n"
                 "  left join Estados S on S.Pk = E.FK_Estados\n"
                 "where E.Pk = :iFK_Empresas",
          .Transacao = "TrSintegra"},
         {.Nome = "QNotasSaidas",
          .Sql =
              "select N.Pk, N.Cnpj, N.CPF, N.InscEstadual, N.DataEmissao, N.CodigoNota, N.StatusNota, N.ValorSeguro,\n"
              "  N.ValorFrete, N.ValorDespAcessoria,\n"
              "  (select first 1 A.UF from EnderecosNFSaida A\n"
              "   where A.FK_NotaFiscalSaida = N.Pk and A.FK_TipoEndereco = 2 order by A.Pk) as UF,\n"
              "  S.SerieNotaFiscal, M.Codigo as CodigoModeloDF\n"
              "from NotaFiscalSaida N\n"
              "  join SerieNota S on S.Pk = N.FK_SerieNota\n"
              "  left join ModeloDocumentoFiscal M on M.Pk = S.FK_ModeloDocumentoFiscal\n"
              "where " +
              NotasSaidaDoPeriodo("N") +
              "\n"
              "order by N.DataEmissao, S.CodSerieNota, N.CodigoNota, N.Pk",
          .Transacao = "TrSintegra"},
         GruposIcms("QBaseIcmsNotaSaida", "ItensNotaFiscalSaida", "FK_NotaFiscalSaida", "QNotasSaidas"),
         GruposIpi("QBaseIpiNotaSaida", "ItensNotaFiscalSaida", "FK_NotaFiscalSaida", "QNotasSaidas"),
         ItensNota("QItensNotaSaida", "ItensNotaFiscalSaida", "FK_NotaFiscalSaida", "FK_GradeProdutos", "QNotasSaidas"),
         {.Nome = "QNotasEntradas",
          .Sql = "select N.Pk, N.DataEmissao, N.DataLancamento, N.ChaveNFe, N.SerieNota, N.ModeloNotaFiscal,\n"
                 "  N.CodigoNota, N.ValorFrete, N.ValorSeguro, N.ValorDespAcessoria, N.StatusNota, F.Cnpj, F.CPF,\n"
                 "  F.InscricaoEstadual,\n"
                 "  (select first 1 S.SiglaEstados from EntidadesEnderecos EE join Estados S on S.Pk = EE.FK_Estados\n"
                 "   where EE.FK_Entidades = F.Pk order by EE.Pk) as UF\n"
                 "from NotaFiscalEntrada N\n"
                 "  join Entidades F on F.Pk = N.FK_Entidades\n"
                 "where N.FK_Empresas = :iFk_Empresas and N.DataLancamento between :dInicial and :dFinal\n"
                 "order by F.Cnpj, F.CPF, N.DataEmissao, N.CodigoNota, N.SerieNota, N.Pk",
          .Transacao = "TrSintegra"},
         GruposIcms("QBaseIcmsNotaEntrada", "ItensNotaEntrada", "FK_NotaFiscalEntrada", "QNotasEntradas"),
         GruposIpi("QBaseIpiNotaEntrada", "ItensNotaEntrada", "FK_NotaFiscalEntrada", "QNotasEntradas"),
         ItensNota("QItensNotaEntrada", "ItensNotaEntrada", "FK_NotaFiscalEntrada", "FK_GradeProduto",
                   "QNotasEntradas"),
         {.Nome = "QProdutos",
          .Sql = "select G.CodigoProduto, C.Codigo as CodigoClassFiscal, G.Descricao, U.CodigoUnidade,\n"
                 "  O.Codigo as OrigemMercadoria, SI.Codigo as SituacaoTributariaIcms, P.AliquotaIpi, P.AliquotaIcms,\n"
                 "  P.ReducaoIcms\n"
                 "from GradeProduto G\n"
                 "  join Produtos P on P.Pk = G.FK_Produtos\n"
                 "  left join ClassificacaoFiscalIpi C on C.Pk = P.FK_ClassificacaoFiscalIpi\n"
                 "  left join UnidadeMedida U on U.Pk = P.FK_UnidadeSaida\n"
                 "  left join OrigemMercadoria O on O.Pk = P.FK_OrigemMercadoria\n"
                 "  left join SituacaoTributariaIcms SI on SI.Pk = P.FK_SituacaoTributariaIcms\n"
                 "where G.Pk in (select I.FK_GradeProdutos from ItensNotaFiscalSaida I\n"
                 "    join NotaFiscalSaida N on N.Pk = I.FK_NotaFiscalSaida where " +
                 NotasSaidaDoPeriodo("N") +
                 ")\n"
                 "  or (:sIncluiEntradas = 'S' and G.Pk in (select I.FK_GradeProduto from ItensNotaEntrada I\n"
                 "    join NotaFiscalEntrada N on N.Pk = I.FK_NotaFiscalEntrada\n"
                 "    where N.FK_Empresas = :iFk_Empresas and N.DataLancamento between :dInicial and :dFinal))\n"
                 "  or (:sRegistro74 = 'S' and (P.FK_Empresas = :iFk_Empresas or P.FK_GrupoEmpresas = " +
                 Grupo(":iFk_Empresas") +
                 ")\n"
                 "    and exists (select 1 from " +
                 SaldoNosEstoques(":iFk_Empresas", ":dFinal") +
                 " and B.nSaldoAtualFisico > 0))\n"
                 "order by 1",
          .Transacao = "TrSintegra"},
         {.Nome = "QSaldoEstoque",
          .Sql = "select G.CodigoProduto, sum(B.nSaldoAtualFisico) as SaldoAtualFisico,\n"
                 "  sum(B.nValorTotalEstoque) as ValorTotalEstoque\n"
                 "from GradeProduto G\n"
                 "  join Produtos P on P.Pk = G.FK_Produtos\n"
                 "  cross join " +
                 SaldoNosEstoques(":FK_Empresas", ":dInventario") +
                 "\n"
                 "  and (P.FK_Empresas = :FK_Empresas or P.FK_GrupoEmpresas = " +
                 Grupo(":FK_Empresas") +
                 ")\n"
                 "group by G.CodigoProduto\n"
                 "having sum(B.nSaldoAtualFisico) > 0\n"
                 "order by G.CodigoProduto",
          .Transacao = "TrSintegra"}},
    .Provedores = {{.Nome = "dspEmpresas", .DataSet = "QEmpresas", .SomenteLeitura = true},
                   {.Nome = "dspNotasSaidas", .DataSet = "QNotasSaidas", .SomenteLeitura = true},
                   {.Nome = "dspNotasEntradas", .DataSet = "QNotasEntradas", .SomenteLeitura = true},
                   {.Nome = "dspProdutos", .DataSet = "QProdutos", .SomenteLeitura = true},
                   {.Nome = "dspSaldoEstoque", .DataSet = "QSaldoEstoque", .SomenteLeitura = true}},
};
