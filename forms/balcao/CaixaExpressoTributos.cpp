// The counter sale item's invoice data: what the procedures module answers
// for the product in this sale (its operation, customer and date) copied
// into the item, group by group.
#include <string>

#include "Lib/core/KvAmbiente.h"
#include "forms/balcao/CaixaExpresso.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"

inline const char* const MensagemSemNaturezaCaixa = "Natureza Fiscal não configurada para o produto:";

void TCaixaExpresso::CarregaDadosFiscaisItem(bool Sobrescreve) {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  TKvClientDataSet& N = cdsInformacoesProdutoNF;
  N.Close();
  N.FetchParams();
  N.Params.ParamByName("iFK_Empresa").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  N.Params.ParamByName("iFK_OpNotaFiscal").Value = TValor::Inteiro32(Venda("FK_OpNotaFiscal").AsInteger());
  N.Params.ParamByName("iFK_Entidade").Value = TValor::Inteiro32(Venda("FK_Entidades").AsInteger());
  N.Params.ParamByName("iFK_GradeProduto").Value = TValor::Inteiro32(I.FieldByName("FK_GradeProdutos").AsInteger());
  N.Params.ParamByName("dEmissao").Value = TValor::Data(Venda("DataEmissao").AsDateTime());
  N.Open();
  if (!N.IsEmpty()) {
    const auto Copia = [&](std::initializer_list<std::pair<const char*, const char*>> Campos) {
      for (const auto& [Para, De] : Campos) I.FieldByName(Para).SetValue(N.FieldByName(De).Value());
    };
    // A group is copied with overwrite or when its key field is empty.
    const auto Vazio = [&](const char* Campo) { return Sobrescreve || I.FieldByName(Campo).AsInteger() == 0; };
    Copia({{"DescricaoProduto", "sDescricaoProduto"},
           {"CodigoProdutoCliente", "sCodigoProdutoCliente"},
           {"FK_TipoProduto", "iFK_TipoProduto"},
           {"PercentualTotalImpostos", "nPercentualTotalImpostos"},
           {"ClassificacaoIpi", "cClassificacaoFiscalIpi"}});
    const bool Servico = I.FieldByName("FK_TipoProduto").AsInteger() == 10;
    if (Servico) Copia({{"CodigoServico", "iCodigoServico"}});
    if (!Servico && Vazio("FK_UnidadeMedida")) Copia({{"FK_UnidadeMedida", "iFK_UnidadeSaida"}});
    if (Sobrescreve || I.FieldByName("FK_OrigemMercadoria").IsNull())
      Copia({{"FK_OrigemMercadoria", "iFK_OrigemMercadoria"}, {"AliquotaII", "nAliquotaII"}});
    if (Vazio("FK_SituacaoTributariaIpi"))
      Copia({{"FK_SituacaoTributariaIpi", "iFK_SituacaoTributariaIpi"},
             {"FK_EnquadramentoIpi", "iFK_EnquadramentoIpi"},
             {"AliquotaIpi", "nAliquotaIpi"}});
    if (Vazio("FK_SituacaoTributariaIcms"))
      Copia({{"CEST", "sCEST"},
             {"FK_SituacaoTributariaIcms", "iFK_SituacaoTributariaIcms"},
             {"CalculaSTPorCargaMedia", "sCalculaSTPorCargaMedia"},
             {"ReducaoIcms", "nReducaoIcms"},
             {"AliquotaIcms", "nAliquotaIcms"},
             {"IvaSubstTrib", "nIVASubstTrib"},
             {"ReducaoIcmsSubstTrib", "nReducaoIcmsST"},
             {"AliquotaIcmsSubstTrib", "nAliquotaIcmsST"},
             {"AliquotaFCPUFDestino", "nAliquotaFCP"},
             {"AliquotaIcmsInterestadual", "nAliquotaIcmsInterestadual"},
             {"AliquotaIcmsUFDestino", "nAliquotaIcmsUFDestino"}});
    Copia({{"AliquotaIcmsOpPropria", "nAliquotaIcmsOpPropria"}, {"ReducaoIcmsOpPropria", "nReducaoIcmsOpPropria"}});
    if (Vazio("FK_TipoCalculoPisCofins")) Copia({{"FK_TipoCalculoPisCofins", "iFK_TipoCalculoPisCofins"}});
    if (Vazio("FK_SituacaoTributariaPis"))
      Copia({{"FK_SituacaoTributariaPis", "iFK_SituacaoTributariaPis"}, {"AliquotaPis", "nAliquotaPis"}});
    if (Vazio("FK_SituacaoTributariaCofins"))
      Copia({{"FK_SituacaoTributariaCofins", "iFK_SituacaoTributariaCofins"}, {"AliquotaCofins", "nAliquotaCofins"}});
    Copia({{"FK_NaturezaFiscal", "iFK_NaturezaFiscal"},
           {"Faturamento", "sFaturamento"},
           {"DestacaDadosFCINF", "sDestacaDadosFCINF"}});
    if (I.FieldByName("DestacaDadosFCINF").AsString() == "S")
      Copia({{"FK_ProdutosFCI", "iFK_ProdutosFCI"},
             {"CodigoFCI", "sCodigoFCI"},
             {"ConteudoImportacao", "nConteudoImportacao"}});
    Copia({{"FK_SituacaoTributariaSimples", "iFK_SituacaoTributariaSimples"},
           {"BaseIcmsSTAnterior", "nBaseIcmsSTAnterior"},
           {"ValorIcmsSTAnterior", "nValorIcmsSTAnterior"}});
  }
  if (I.FieldByName("FK_NaturezaFiscal").AsInteger() == 0 && I.FieldByName("FK_TipoProduto").AsInteger() != 10)
    Mensagem(std::string(MensagemSemNaturezaCaixa) + I.FieldByName("CodigoProduto").AsString(), 1);
}
