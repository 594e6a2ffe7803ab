// The service pre-invoice register: the customer and the operation, the
// services billed with their totals, and the withholdings and net total
// worked by the pre-invoice rules whenever an item, the customer, the
// operation, the date, the ISS rate or the discount changes.
#include <vector>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/core/ConsultaTela.h"
#include "Lib/core/DMKovraLoja.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/faturamento/LimitesRetencaoEmpresa.h"
#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "regras/servicos/TotaisPreNota.h"

extern const DefinicaoTela CadPreNota;

namespace {

namespace RPN = RegrasPreNota;
namespace CT = CamposTela;

// The header's values the rules write, shown only.
constexpr const char* TotaisPreNotaCalculados[] = {"VALORSERVICO", "VALORISS",       "VALORINSS",
                                                   "VALORIR",      "VALORPIS",       "VALORCOFINS",
                                                   "VALORCSLL",    "VALOROUTROSIMP", "VALORTOTAL"};

void EscreveValorPreNota(TField& F, const TDecimal& Valor) {
  if (F.IsNull() || F.AsBCD() != Valor) F.SetAsBCD(Valor);
}

class TCadPreNota : public TTelaGenerica {
public:
  explicit TCadPreNota(TComponent* Dono) : TTelaGenerica(Dono, CadPreNota) {
    for (const char* Campo : TotaisPreNotaCalculados)
      if (auto* E = dynamic_cast<TKvDbEditNum*>(ControleDoCampo(Campo))) E->AtribuiReadOnly(true);
    FinalizaCarga();
  }

  TKvClientDataSet& Itens() { return Detalhe("ItensPreNota")->DataSet; }

  // The item's total: quantity x unit value to the cent.
  void CalculaItem() {
    TKvClientDataSet& I = Itens();
    if (!I.EmEdicao()) return;
    EscreveValorPreNota(I.FieldByName("VALORTOTAL"), TDecimal::Produto(I.FieldByName("QUANTIDADE").AsBCD(),
                                                                       I.FieldByName("VALORUNITARIO").AsBCD(), 2));
  }

  // The contract register on the current item's contract (0: none).
  void AbreContrato() {
    TKvClientDataSet& I = Itens();
    const bool Tem = I.Active() && !I.IsEmpty() && !I.FieldByName("PKCONTRATO").IsNull();
    AbreRotinaNomeada("AbreCadContratos", this, Tem ? I.FieldByName("PKCONTRATO").AsInteger() : 0);
  }

  void RecalculaTotais() {
    TKvClientDataSet& P = DataSet();
    if (FRecalculando || !P.EmEdicao()) return;
    FRecalculando = true;
    struct TFimRecalculo {
      bool& Sinal;
      ~TFimRecalculo() { Sinal = false; }
    } Fim{FRecalculando};
    TKvClientDataSet& I = Itens();
    I.CheckBrowseMode();
    std::vector<RPN::TItemPreNota> Lidos;
    for (int K = 1; K <= I.RecordCount(); ++K)
      I.LeRegistro(K, [&] {
        Lidos.push_back({.Quantidade = I.FieldByName("QUANTIDADE").AsBCD(),
                         .ValorUnitario = I.FieldByName("VALORUNITARIO").AsBCD()});
      });
    RPN::TPreNota Nota{.Data = P.FieldByName("DATA").AsDateTime(),
                       .PercentualIss = P.FieldByName("PERCENTUALISS").AsBCD(),
                       .PercentualDesconto = P.FieldByName("PERCENTUALDESCONTO").AsBCD(),
                       .ValorDesconto = P.FieldByName("VALORDESCONTO").AsBCD(),
                       .Limites = LimitesRetencaoEmpresa()};
    const int Operacao = P.FieldByName("FK_OPNOTAFISCAL").AsInteger();
    const int Cliente = P.FieldByName("FK_ENTIDADES").AsInteger();
    // Without both nothing is withheld: the customer and the operation are
    // required, and choosing either works the totals again.
    if (Operacao != 0 && Cliente != 0) {
      auto Q = ConsultaTela("Faturamento.OperacaoEClienteDaPreNota");
      Q->Params.ParamByName("OPERACAO").Value = TValor::Inteiro32(Operacao);
      Q->Params.ParamByName("ENTIDADE").Value = TValor::Inteiro32(Cliente);
      Q->Abre();
      const auto V = [&Q](const char* C) { return Q->FieldByName(C).AsBCD(); };
      Nota.Operacao = {.PercentualInss = V("PERCENTUALINSS"),
                       .PercentualIr = V("PERCENTUALIR"),
                       .PercentualPis = V("PERCENTUALPIS"),
                       .PercentualCofins = V("PERCENTUALCOFINS"),
                       .PercentualCsll = V("PERCENTUALCSLL")};
      Nota.RetemIss = Q->FieldByName("RETEMISS").AsString() == "S";
      Nota.PessoaJuridica = Q->FieldByName("PESSOAJURIDICA").AsString() == "S";
      const std::string Simples = Q->FieldByName("SIMPLESNACIONAL").AsString();
      Nota.SimplesNacional = !Simples.empty() && Simples != "N";
    }
    const RPN::TTotaisPreNota T = RPN::CalculaTotaisPreNota(Nota, Lidos);
    for (int K = 1; K <= I.RecordCount(); ++K)
      I.LeRegistro(K, [&] {
        if (I.FieldByName("VALORTOTAL").AsBCD() == Lidos[K - 1].ValorTotal) return;
        I.Edit();
        I.FieldByName("VALORTOTAL").SetAsBCD(Lidos[K - 1].ValorTotal);
        I.Post();
      });
    const auto E = [&P](const char* C, const TDecimal& V) { EscreveValorPreNota(P.FieldByName(C), V); };
    E("VALORSERVICO", T.ValorServico);
    E("VALORISS", T.ValorIss);
    E("VALORINSS", T.ValorInss);
    E("VALORIR", T.ValorIr);
    E("VALORPIS", T.ValorPis);
    E("VALORCOFINS", T.ValorCofins);
    E("VALORCSLL", T.ValorCsll);
    E("VALOROUTROSIMP", T.ValorOutrosImp);
    E("VALORDESCONTO", T.ValorDesconto);
    E("VALORTOTAL", T.ValorTotal);
  }

private:
  bool FRecalculando = false;
};

TCadPreNota& PreNota(TTelaGenerica& T) { return dynamic_cast<TCadPreNota&>(T); }

void NovaPreNota(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  D.FieldByName("DATA").SetAsDateTime(Date());
  D.FieldByName("CANCELADO").SetAsString("N");
  D.FieldByName("SERVICONOMUNICIPIO").SetAsString("S");
  // The company's service operation, with its ISS rate.
  if (const int Operacao = CampoConfiguracaoLoja("FK_OPNOTAFISCALSERVICO").AsInteger(); Operacao != 0)
    D.FieldByName("FK_OPNOTAFISCAL").SetAsInteger(Operacao);
}

void RecalculaPreNota(TTelaGenerica& T) { PreNota(T).RecalculaTotais(); }

// A pre-invoice takes its operation's ISS rate, then the totals follow.
void OperacaoDaPreNota(TTelaGenerica& T) {
  TKvClientDataSet& D = T.DataSet();
  if (!D.EmEdicao()) return;
  if (const int Operacao = D.FieldByName("FK_OPNOTAFISCAL").AsInteger(); Operacao != 0) {
    auto Q = ConsultaTela("Faturamento.IssDaOperacaoDaPreNota");
    Q->Params.ParamByName("PK").Value = TValor::Inteiro32(Operacao);
    Q->Abre();
    if (!Q->IsEmpty()) D.FieldByName("PERCENTUALISS").SetAsBCD(Q->FieldByName("PERCENTUALISS").AsBCD());
  }
  RecalculaPreNota(T);
}

DefinicaoCampo NomeadoPreNota(DefinicaoCampo Campo, const char* Nome) {
  Campo.Nome = Nome;
  return Campo;
}
DefinicaoCampo ValorPreNota(const char* Campo, const char* Caption, bool MesmaLinha = false) {
  return CT::Numero(Campo, Caption, "999.999.999,99", MesmaLinha);
}

}  // namespace

extern const DefinicaoTela CadPreNota{
    .Classe = "TCadPreNota",
    .Caption = "Pré Nota de Serviços",
    .Rotina = "AbreCadPreNota",
    .Modulo = "DMCadPreNota",
    .Provedor = "dspCadPreNota",
    .DataSet = "cdsPreNota",
    .Barra = {.Nome = "TBarPreNota",
              .Tabela = "PRENOTA",
              .Generator = "G_PRENOTA",
              .Numeracao = "PRÉ NOTA",
              .CampoChave = "CODIGO",
              .CamposPesquisa = "CODIGO|Código;DATA|Emissão;NOMECLIENTE|Nome Cliente;CANCELADO|Canc.;"
                                "VALORSERVICO|Valor do Serviço;VALORTOTAL|Valor Total;",
              .Imprime = true},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {{.Campo = "CODIGO",
                .Caption = "Código",
                .Tipo = TTipoCampo::Numero,
                .Digitos = 9,
                .MensagemCodigoExiste = "Pré Nota já lançada.",
                .CodigoNaEmpresa = true},
               CT::Obrigatorio(CT::Data("DATA", "Emissão", true)),
               NomeadoPreNota(CT::Lookup("FK_ENTIDADES", "Cliente", "ClientesPreNota", true), "DbLCBCliente"),
               NomeadoPreNota(CT::Lookup("FK_OPNOTAFISCAL", "Operação", "OpNotaSaidaServicos", true),
                              "DbLCBOpNotaFiscal")},
    .Paginas = {{.Nome = "TSItens", .Caption = "Itens"},
                {.Nome = "TSTotais",
                 .Caption = "Totais",
                 .Campos = {CT::Numero("PERCENTUALISS", "% ISS", "999,99"),
                            CT::Numero("PERCENTUALDESCONTO", "% Desconto", "999,9999", true),
                            ValorPreNota("VALORDESCONTO", "Desconto", true),
                            ValorPreNota("VALORSERVICO", "Valor do Serviço"), ValorPreNota("VALORISS", "ISS", true),
                            ValorPreNota("VALORINSS", "INSS"), ValorPreNota("VALORIR", "IR", true),
                            ValorPreNota("VALORPIS", "PIS"), ValorPreNota("VALORCOFINS", "COFINS", true),
                            ValorPreNota("VALORCSLL", "CSLL", true), ValorPreNota("VALOROUTROSIMP", "PIS+COFINS+CSLL"),
                            ValorPreNota("VALORTOTAL", "Valor Total", true)}}},
    .Colunas = {{.Campo = "CODIGO", .Titulo = "Código", .Largura = 9},
                {.Campo = "DATA", .Titulo = "Emissão", .Largura = 10},
                {.Campo = "NOMECLIENTE", .Titulo = "Nome Cliente", .Largura = 40},
                {.Campo = "CANCELADO", .Titulo = "Canc.", .Largura = 5},
                {.Campo = "VALORSERVICO", .Titulo = "Valor do Serviço", .Largura = 14},
                {.Campo = "VALORTOTAL", .Titulo = "Valor Total", .Largura = 14}},
    .Detalhes =
        {{.Nome = "ItensPreNota",
          .Caption = "Itens",
          .DataSet = "cdsItensPreNota",
          .CampoAninhado = "QItensPreNota",
          .Pagina = "TSItens",
          .Generator = "G_ITENSPRENOTA",
          .CampoNumeracao = "CODIGOITEM",
          .CampoChave = "FK_GRADEPRODUTOS",
          .AceitaRepetidos = true,
          .Campos = {[] {
                       DefinicaoCampo C =
                           NomeadoPreNota(CT::Lookup("FK_GRADEPRODUTOS", "Serviço", "GradeProdutosNotaServico", true),
                                          "DbLCBCodProduto");
                       C.ParametrosLookup = {{.Parametro = "FK_OPNOTAFISCAL", .DoMestre = true}};
                       return C;
                     }(),
                     NomeadoPreNota(CT::Obrigatorio(CT::Texto("DESCRICAOPRODUTO", "Descrição", 2048, false, 60)),
                                    "DBECDescricaoProduto"),
                     NomeadoPreNota(CT::Numero("QUANTIDADE", "Quantidade", "99.999.999,99"), "DbENQuantidadeItem"),
                     NomeadoPreNota(CT::Numero("VALORUNITARIO", "Valor Unitário", "999.999.999,99", true),
                                    "DbENValorUnitario"),
                     NomeadoPreNota(CT::Numero("VALORTOTAL", "Valor Total", "999.999.999,99", true), "DBENValorTotal")},
          .Colunas = {{.Campo = "CODIGOITEM", .Titulo = "Item", .Largura = 5},
                      {.Campo = "CODIGOPRODUTO", .Titulo = "Serviço", .Largura = 14},
                      {.Campo = "DESCRICAOPRODUTO", .Titulo = "Descrição", .Largura = 40},
                      {.Campo = "QUANTIDADE", .Titulo = "Quantidade", .Largura = 12},
                      {.Campo = "VALORUNITARIO", .Titulo = "Valor Unitário", .Largura = 14},
                      {.Campo = "VALORTOTAL", .Titulo = "Valor Total", .Largura = 14}}}},
    .Botoes = {{"BtnIr", "Contrato"}},
    .Eventos = {{"cdsPreNota", "AfterInsert", NovaPreNota},
                {"BtnImprime", "OnClick",
                 [](TTelaGenerica& T) { AbreRotinaNomeada("AbreSelEmissaoPreNota", &T, T.DataSet().Pk()); }},
                {"cdsPreNota", "FK_ENTIDADES.OnChange", RecalculaPreNota},
                {"cdsPreNota", "FK_OPNOTAFISCAL.OnChange", OperacaoDaPreNota},
                {"cdsPreNota", "DATA.OnChange", RecalculaPreNota},
                {"cdsPreNota", "PERCENTUALISS.OnChange", RecalculaPreNota},
                {"cdsPreNota", "PERCENTUALDESCONTO.OnChange", RecalculaPreNota},
                {"DbENQuantidadeItem", "OnExit", [](TTelaGenerica& T) { PreNota(T).CalculaItem(); }},
                {"DbENValorUnitario", "OnExit", [](TTelaGenerica& T) { PreNota(T).CalculaItem(); }},
                {"BtnIr", "OnClick", [](TTelaGenerica& T) { PreNota(T).AbreContrato(); }},
                {"BtnGravaItensPreNota", "OnAfterClick", RecalculaPreNota},
                {"BtnExclueItensPreNota", "OnAfterClick", RecalculaPreNota}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadPreNota(Dono); },
};
