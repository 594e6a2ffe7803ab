#include "fiscal/nfe/impressao/DANFeRLSimplificado.h"

#include <algorithm>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/core/Formatacao.h"
#include "fiscal/impressao/DFeReportFortes.h"
#include "fiscal/nfe/NFe.h"
#include "fiscal/nfe/impressao/AparenciaDANFeRL.h"

namespace {

using Rel::TAlinhamento;
using Rel::TTipoBanda;

constexpr double LarguraBobina = 298;  // between the margins of the roll
constexpr double LinhaDuplicataBobina = 13;
constexpr double AlturaPorDuplicata = 22;
constexpr double TopoDuplicatas = 9;

// xLgr, the number unless "0", the complement, the district, city/ state.
std::string LinhaEndereco(const TEndereco& E) {
  std::string Texto = E.xLgr;
  if (E.nro != "0") Texto += ", " + E.nro;
  if (!E.xCpl.empty()) Texto += ", " + E.xCpl;
  if (!E.xBairro.empty()) Texto += ", " + E.xBairro;
  return Texto + ", " + E.xMun + "/ " + E.UF;
}

bool Contingencia(const TNFe& NFe) {
  return NFe.ide.tpEmis == teContingencia || NFe.ide.tpEmis == teFSDA;
}

bool Cancelada(int cStat) { return cStat == 101 || cStat == 151 || cStat == 155; }

}  // namespace

std::unique_ptr<TfrlDANFeRL> TfrlDANFeRLSimplificado::Cria(TAparenciaDANFeRL& Componente,
                                                           const TNFe& NFe) {
  return std::make_unique<TfrlDANFeRLSimplificado>(Componente, NFe);
}

TfrlDANFeRLSimplificado::TfrlDANFeRLSimplificado(TAparenciaDANFeRL& Componente, const TNFe& NFe)
    : TfrlDANFeRL(Componente, NFe) {
  RLNFe.Papel = {90, 280};
  MontaChave();
  MontaEmitente();
  MontaDadosGerais();
  MontaDestinatario();
  MontaItens();
  MontaTotais();
  MontaFaturaReal();
  MontaFatura();
  Rel::TBanda& Tributos = RLNFe.AdicionaBanda(TTipoBanda::Sumario, "rlb06b_Tributos", 22);
  PoeRotulo(Tributos, "rllTributos", {}, 0, 2, LarguraBobina, 20, 6).QuebraLinha = true;
  Tributos.AntesDeImprimir = [this](Rel::TBanda&, bool&) {
    const TICMSTot& Tot = NFeImpressa.total.ICMSTot;
    const double Percentual = Tot.vNF > Currency() ? Real(Tot.vTotTrib) / Real(Tot.vNF) * 100 : 0;
    Rotulo("rllTributos").Texto = "Valor aprox. dos tributos: " + DuasCasas(Real(Tot.vTotTrib)) +
                                  "(" + DuasCasas(Percentual) + "%)(Fonte: IBPT)";
  };
  Rel::TBanda& Rodape = RLNFe.AdicionaBanda(TTipoBanda::RodapePagina, "rlb05c_Lin_Itens", 4);
  PoeLinha(Rodape, 0, 2, LarguraBobina);
  RLNFe.AntesDeImprimir = [this](Rel::TRelatorio&) { RLNFeBeforePrint(); };
}

void TfrlDANFeRLSimplificado::MontaChave() {
  Rel::TBanda& B = RLNFe.AdicionaBanda(TTipoBanda::Titulo, "rlb01_Chave", 106);
  PoeRotulo(B, {}, "DANFE Simplificado da NF-e", 0, 0, LarguraBobina, 12, 8, true, TAlinhamento::Centro);
  B.Adiciona<Rel::TCodigoBarras>("RLBarcode1", 0, 14, LarguraBobina, 40);
  PoeRotulo(B, {}, "CHAVE DE ACESSO", 0, 57, LarguraBobina, 10, 6, true, TAlinhamento::Centro);
  PoeRotulo(B, "RLlChave", {}, 0, 67, LarguraBobina, 12, 7, true, TAlinhamento::Centro);
  PoeRotulo(B, "RLlDescricao", "Protocolo de Autorização:", 0, 81, LarguraBobina, 10, 6, true,
            TAlinhamento::Centro);
  PoeRotulo(B, "RLlProtocolo", {}, 0, 92, LarguraBobina, 12, 7, false, TAlinhamento::Centro);
  B.AntesDeImprimir = [this](Rel::TBanda&, bool&) { PreencheChave(); };
}

void TfrlDANFeRLSimplificado::MontaEmitente() {
  Rel::TBanda& B = RLNFe.AdicionaBanda(TTipoBanda::Titulo, "RLb02_Emitente", 110);
  auto& Logo = B.Adiciona<Rel::TImagem>("RLiLogo", 2, 2, LarguraBobina - 4, 60);
  Logo.Centralizada = true;
  Logo.Escalonada = true;
  PoeMemo(B, "RLmEmitente", 2, 65, LarguraBobina - 4, 40, 7, TAlinhamento::Centro);
  B.AntesDeImprimir = [this](Rel::TBanda&, bool&) { PreencheEmitente(); };
}

void TfrlDANFeRLSimplificado::MontaDadosGerais() {
  Rel::TBanda& B = RLNFe.AdicionaBanda(TTipoBanda::CabecalhoColuna, "RLb03_DadosGerais", 44);
  PoeLinha(B, 0, 0, LarguraBobina);
  PoeRotulo(B, "RLlTipoEmissao", "EMISSÃO NORMAL", 0, 5, 150, 12, 7, true);
  auto& ES = PoeRotulo(B, "RLlEntradaSaida", {}, 160, 2, 20, 16, 9, true, TAlinhamento::Centro);
  ES.Bordas.Todas(true);
  ES.AlinhamentoVertical = Rel::TAlinhamentoVertical::Centro;
  PoeRotulo(B, {}, "0 - ENTRADA / 1 - SAÍDA", 184, 2, LarguraBobina - 184, 16, 6).QuebraLinha = true;
  PoeRotulo(B, "lblNumero", {}, 0, 20, LarguraBobina, 11, 7, true);
  PoeRotulo(B, "RLlEmissao", {}, 0, 31, LarguraBobina, 11, 7);
  B.AntesDeImprimir = [this](Rel::TBanda&, bool&) { PreencheDadosGerais(); };
}

void TfrlDANFeRLSimplificado::MontaDestinatario() {
  Rel::TBanda& B = RLNFe.AdicionaBanda(TTipoBanda::CabecalhoColuna, "RLb04_Destinatario", 66);
  PoeLinha(B, 0, 0, LarguraBobina);
  PoeRotulo(B, {}, "DESTINATÁRIO", 0, 2, 140, 10, 7, true);
  auto& Msg = PoeRotulo(B, "RLlMsgTipoEmissao", "HOMOLOGACAO - SEM VALOR FISCAL", 0, 13, LarguraBobina,
                        20, 7, true, TAlinhamento::Centro);
  Msg.QuebraLinha = true;
  PoeMemo(B, "RLmDestinatario", 0, 34, LarguraBobina, 30, 7);
  B.AntesDeImprimir = [this](Rel::TBanda&, bool&) { PreencheDestinatario(); };
}

void TfrlDANFeRLSimplificado::MontaItens() {
  Rel::TBanda& Cab = RLNFe.AdicionaBanda(TTipoBanda::CabecalhoColuna, "rlb05a_Cab_Itens", 26);
  PoeLinha(Cab, 0, 0, LarguraBobina);
  PoeRotulo(Cab, {}, "Item", 0, 2, 20, 10, 6, true);
  PoeRotulo(Cab, {}, "Codigo", 22, 2, 54, 10, 6, true);
  PoeRotulo(Cab, "RLLabelDescricao", "Descrição do Produto", 78, 2, LarguraBobina - 78, 10, 6, true);
  PoeRotulo(Cab, {}, "Cfop", 0, 13, 26, 10, 6, true);
  PoeRotulo(Cab, "rlCST", "Cst", 26, 13, 38, 10, 6, true);
  PoeRotulo(Cab, {}, "Qtd", 64, 13, 50, 10, 6, true, TAlinhamento::Direita);
  PoeRotulo(Cab, {}, "Und", 118, 13, 28, 10, 6, true);
  PoeRotulo(Cab, {}, "V.Unit. (R$)", 148, 13, 70, 10, 6, true, TAlinhamento::Direita);
  PoeRotulo(Cab, {}, "V.Item (R$)", 220, 13, LarguraBobina - 220, 10, 6, true, TAlinhamento::Direita);
  PoeLinha(Cab, 0, 25, LarguraBobina);
  // The tax code's caption follows the emitter's regime on every page.
  Cab.AntesDeImprimir = [this](Rel::TBanda&, bool&) {
    Rotulo("rlCST").Texto = NFeImpressa.emit.CRT == rtSimplesNacional ? "Csosn/Cst" : "Cst";
  };

  Rel::TSubDetalhe& Itens = RLNFe.AdicionaSubDetalhe("subItens");
  Itens.Registros = [this] { return static_cast<int>(NFeImpressa.det.Quantidade()); };
  Rel::TBanda& Desc = Itens.AdicionaBanda(TTipoBanda::Detalhe, "rlb05b_Desc_Itens", 12);
  PoeMemo(Desc, "rlmProdutoItem", 0, 1, 20, 10, 6);
  PoeMemo(Desc, "rlmProdutoCodigo", 22, 1, 54, 10, 6);
  PoeMemo(Desc, "rlmProdutoDescricao", 78, 1, LarguraBobina - 78, 10, 6);
  Desc.AntesDeImprimir = [this, &Itens](Rel::TBanda&, bool&) {
    FItem = Itens.RegistroAtual();
    PreencheItem();
  };
  Rel::TBanda& Cont = Itens.AdicionaBanda(TTipoBanda::Detalhe, "rlb05b_Desc_Itens_Cont", 12);
  PoeMemo(Cont, "rlmProdutoCFOP", 0, 1, 26, 10, 6);
  PoeMemo(Cont, "rlmProdutoCST", 26, 1, 38, 10, 6);
  PoeMemo(Cont, "rlmProdutoQTDE", 64, 1, 50, 10, 6, TAlinhamento::Direita);
  PoeMemo(Cont, "rlmProdutoUnidade", 118, 1, 28, 10, 6);
  PoeMemo(Cont, "rlmProdutoValor", 148, 1, 70, 10, 6, TAlinhamento::Direita);
  PoeMemo(Cont, "rlmProdutoTotal", 220, 1, LarguraBobina - 220, 10, 6, TAlinhamento::Direita);
}

void TfrlDANFeRLSimplificado::MontaTotais() {
  Rel::TBanda& B = RLNFe.AdicionaBanda(TTipoBanda::Sumario, "rlb06a_Totais", 26);
  PoeLinha(B, 0, 0, LarguraBobina);
  PoeMemo(B, "rlmPagDesc", 0, 2, 150, 22, 7).Texto = "Qtde Total de Itens\r\nValor Total";
  PoeMemo(B, "rlmPagValor", 150, 2, LarguraBobina - 150, 22, 7, TAlinhamento::Direita);
  B.AntesDeImprimir = [this](Rel::TBanda&, bool&) {
    Rotulo("rlmPagValor").Texto = std::to_string(NFeImpressa.det.Quantidade()) + "\r\n" +
                                  DuasCasas(Real(NFeImpressa.total.ICMSTot.vNF));
  };
}

void TfrlDANFeRLSimplificado::MontaFaturaReal() {
  Rel::TBanda& B = RLNFe.AdicionaBanda(TTipoBanda::Sumario, "rlbFaturaReal", 36);
  PoeLinha(B, 0, 0, LarguraBobina);
  PoeRotulo(B, {}, "FATURA", 0, 2, 100, 10, 7, true);
  const struct {
    const char *Titulo, *NomeTitulo, *Nome;
    double X, L;
  } Colunas[] = {
      {"PAGAMENTO", "", "RlbDadoPagamento", 0, 86},
      {"NÚMERO", "RLLabelNumero", "RlbDadoNumero", 86, 50},
      {"Valor", "RLLabelValor", "RlbDadoValorOriginal", 136, 54},
      {"Desconto", "RLLabelDesconto", "RlbDadoValorDesconto", 190, 54},
      {"Valor Liquido", "RLLabelValorLiquido", "RlbDadoValorLiquido", 244, LarguraBobina - 244},
  };
  for (const auto& C : Colunas) {
    const auto Alinhamento = C.X > 100 ? TAlinhamento::Direita : TAlinhamento::Esquerda;
    PoeRotulo(B, C.NomeTitulo, C.Titulo, C.X, 13, C.L, 10, 6, true, Alinhamento);
    PoeRotulo(B, C.Nome, {}, C.X, 23, C.L, 11, 6, false, Alinhamento);
  }
}

void TfrlDANFeRLSimplificado::MontaFatura() {
  Rel::TBanda& B = RLNFe.AdicionaBanda(TTipoBanda::Sumario, "rlbFatura",
                                       AlturaPorDuplicata * MaximoDuplicatas);
  PoeLinha(B, 0, 0, LarguraBobina);
  PoeRotulo(B, {}, "DUPLICATAS", 0, 1, 60, 8, 6, true);
  PoeRotulo(B, {}, "Nº DUPLICATA", 62, 1, 90, 8, 6, true);
  PoeRotulo(B, {}, "VENC.", 154, 1, 64, 8, 6, true);
  PoeRotulo(B, {}, "VALOR", 220, 1, LarguraBobina - 220, 8, 6, true, TAlinhamento::Direita);
  for (int I = 1; I <= MaximoDuplicatas; ++I) {
    const double Y = TopoDuplicatas + (I - 1) * LinhaDuplicataBobina;
    const std::string N = std::to_string(I);
    PoeRotulo(B, "rllFatNum" + N, {}, 62, Y, 90, LinhaDuplicataBobina, 7);
    PoeRotulo(B, "rllFatData" + N, {}, 154, Y, 64, LinhaDuplicataBobina, 7);
    PoeRotulo(B, "rllFatValor" + N, {}, 220, Y, LarguraBobina - 220, LinhaDuplicataBobina, 7, false,
              TAlinhamento::Direita);
  }
}

void TfrlDANFeRLSimplificado::RLNFeBeforePrint() {
  RLNFe.Titulo = "NF-e: " + NumeroNota(NFeImpressa.ide.nNF);
  TDFeReportFortes::ConfiguraMargens(RLNFe, ComponenteDANFE);
  auto& Codigo = Rotulo("rlmProdutoCodigo");
  Codigo.Largura = ComponenteDANFE.LarguraCodProd;
  auto& Descricao = Rotulo("rlmProdutoDescricao");
  Descricao.Esquerda = Codigo.Esquerda + Codigo.Largura + 2;
  Descricao.Largura = LarguraBobina - Descricao.Esquerda;
  auto& TituloDescricao = Rotulo("RLLabelDescricao");
  TituloDescricao.Esquerda = Descricao.Esquerda;
  TituloDescricao.Largura = Descricao.Largura;
  ConfiguraFatura();
  ConfiguraDuplicatas();
}

void TfrlDANFeRLSimplificado::ConfiguraFatura() {
  const TFat& Fat = NFeImpressa.cobr.fat;
  Rel::TBanda& Banda = this->Banda("rlbFaturaReal");
  Banda.Visivel = ComponenteDANFE.ExibeCampoFatura;
  if (NFeImpressa.infNFe.VersaoEfetiva() >= 4.00) {
    Rotulo("RlbDadoPagamento").Texto = "Fatura";
    Banda.Visivel = Banda.Visivel && !Fat.nFat.empty();
  } else {
    switch (NFeImpressa.ide.indPag) {
      case pgAVista: Rotulo("RlbDadoPagamento").Texto = "PAGAMENTO A VISTA"; break;
      case pgAPrazo: Rotulo("RlbDadoPagamento").Texto = "PAGAMENTO A PRAZO"; break;
      case pgOutros:
        Rotulo("RlbDadoPagamento").Texto = "OUTROS";
        Banda.Visivel = Banda.Visivel && !Fat.nFat.empty();
        break;
      case pgSemIndicacao: break;
    }
  }
  if (!Fat.nFat.empty()) {
    Rotulo("RlbDadoNumero").Texto = Fat.nFat;
    Rotulo("RlbDadoValorOriginal").Texto = DuasCasas(Real(Fat.vOrig));
    Rotulo("RlbDadoValorDesconto").Texto = DuasCasas(Real(Fat.vDesc));
    Rotulo("RlbDadoValorLiquido").Texto = DuasCasas(Real(Fat.vLiq));
    return;
  }
  for (const char* Nome : {"RLLabelNumero", "RLLabelValor", "RLLabelDesconto", "RLLabelValorLiquido",
                           "RlbDadoNumero", "RlbDadoValorOriginal", "RlbDadoValorDesconto",
                           "RlbDadoValorLiquido"})
    Rotulo(Nome).Texto.clear();
}

void TfrlDANFeRLSimplificado::ConfiguraDuplicatas() {
  const TDupCollection& Duplicatas = NFeImpressa.cobr.dup;
  Rel::TBanda& Banda = this->Banda("rlbFatura");
  Banda.Visivel = Duplicatas.Quantidade() > 0;
  for (int I = 1; I <= MaximoDuplicatas; ++I)
    for (const char* Coluna : {"rllFatNum", "rllFatData", "rllFatValor"})
      Rotulo(Coluna + std::to_string(I)).Texto.clear();
  Rotulo("rllFatNum1").AutoTamanho = true;
  const int Linhas = std::min(static_cast<int>(Duplicatas.Quantidade()), MaximoDuplicatas);
  for (int I = 0; I < Linhas; ++I) {
    const TDupCollectionItem& Dup = Duplicatas.PegaItem(static_cast<size_t>(I));
    const std::string N = std::to_string(I + 1);
    Rotulo("rllFatNum" + N).Texto = Dup.nDup;
    Rotulo("rllFatData" + N).Texto = Data(Dup.dVenc);
    Rotulo("rllFatValor" + N).Texto = DuasCasas(Real(Dup.vDup));
  }
  Banda.Altura = AlturaPorDuplicata * Linhas;
}

void TfrlDANFeRLSimplificado::PreencheChave() {
  const std::string Chave = SomenteDigitos(NFeImpressa.infNFe.Id);
  Controle<Rel::TCodigoBarras>("RLBarcode1").Texto = Chave;
  Rotulo("RLlChave").Texto = FormataChaveAcessoEspacada(Chave);
  const TProcNFe& Proc = NFeImpressa.procNFe;
  if (NFeImpressa.ide.tpEmis == teNormal || NFeImpressa.ide.tpEmis == teSCAN) {
    auto& Descricao = Rotulo("RLlDescricao");
    if (Proc.cStat == 100) Descricao.Texto = "Protocolo de Autorização";
    if (Cancelada(Proc.cStat)) Descricao.Texto = "Protocolo de Homologação de Cancelamento";
    if (Proc.cStat == 110) Descricao.Texto = "Protocolo de Denegação de Uso";
  }
  Rotulo("RLlProtocolo").Texto = !ComponenteDANFE.TextoProtocolo.empty()
                                     ? ComponenteDANFE.TextoProtocolo
                                     : Proc.nProt + " " + FormataDataHora(Proc.dhRecbto);
}

void TfrlDANFeRLSimplificado::PreencheEmitente() {
  Rel::TBanda& Banda = this->Banda("RLb02_Emitente");
  auto& Logo = Controle<Rel::TImagem>("RLiLogo");
  auto& Memo = Rotulo("RLmEmitente");
  if (ComponenteDANFE.ExpandeLogoMarca) {
    Logo.Topo = 13;
    Logo.Esquerda = 2;
    Logo.Altura = 108;
    Logo.Largura = 284;
    TDFeReportFortes::AplicaConfigExpandeLogo(Logo, ComponenteDANFE.ExpandeLogoMarcaConfig);
    Banda.Altura = 188;
    Memo.Topo = Logo.Topo + Logo.Altura + 3;
  }
  if (!TDFeReportFortes::CarregaLogo(Logo, ComponenteDANFE.Logo)) {
    Banda.Altura = 80;
    Memo.Topo = Logo.Topo;
  }
  const TEmit& Emit = NFeImpressa.emit;
  Memo.Texto = ComponenteDANFE.NomeEmitenteImpresso(Emit.xNome, Emit.xFant) + "\r\n" +
               LinhaEndereco(Emit.enderEmit) + "\r\n" + "CNPJ: " + FormataCnpjOuCpf(Emit.CNPJCPF) +
               " IE: " + Emit.IE;
}

void TfrlDANFeRLSimplificado::PreencheDadosGerais() {
  const TIde& Ide = NFeImpressa.ide;
  if (Contingencia(NFeImpressa)) Rotulo("RLlTipoEmissao").Texto = "CONTINGENCIA FS-DA";
  Rotulo("RLlEntradaSaida").Texto = std::to_string(static_cast<int>(Ide.tpNF));
  Rotulo("lblNumero").Texto = "Número: " + NumeroNota(Ide.nNF) + " - Série: " + Zeros(Ide.serie, 3);
  Rotulo("RLlEmissao").Texto = "Emissão: " + FormataDataHora(Ide.dEmi);
}

void TfrlDANFeRLSimplificado::PreencheDestinatario() {
  const TDest& Dest = NFeImpressa.dest;
  Rotulo("RLmDestinatario").Texto = Dest.xNome + "\r\n" + LinhaEndereco(Dest.enderDest) + "\r\n" +
                                    "CPF/CNPJ: " + FormataCnpjOuCpf(Dest.CNPJCPF) + " IE: " + Dest.IE;
  auto& Msg = Rotulo("RLlMsgTipoEmissao");
  Msg.Visivel = false;
  auto Mostra = [&Msg](const std::string& Texto) {
    Msg.Texto = Texto;
    Msg.Visivel = true;
  };
  if (NFeImpressa.ide.tpAmb == taHomologacao) Mostra("HOMOLOGAÇÂO - SEM VALOR FISCAL");
  const TProcNFe& Proc = NFeImpressa.procNFe;
  if (Proc.cStat > 0) {
    if (ComponenteDANFE.MarcaCancelada || Cancelada(Proc.cStat)) Mostra("NF-e CANCELADA");
    if (Proc.cStat == 110) Mostra("NF-e DENEGADA");
    if (Proc.cStat != 100 && Proc.cStat != 110 && !Cancelada(Proc.cStat)) Mostra(Proc.xMotivo);
  }
  if (Contingencia(NFeImpressa))
    Mostra("DANFE em Contingencia - impresso em decorrencia de problemas tecnicos");
}

void TfrlDANFeRLSimplificado::PreencheItem() {
  const TDetCollectionItem& Det = NFeImpressa.det.PegaItem(static_cast<size_t>(FItem));
  const TProd& Prod = Det.prod;
  Rotulo("rlmProdutoItem").Texto = Zeros(FItem + 1, 3);
  Rotulo("rlmProdutoCodigo").Texto = ComponenteDANFE.CodigoProdutoImpresso(Prod.cEAN, Prod.cProd);
  std::string Descricao = Prod.xProd;
  if (!Det.infAdProd.empty()) Descricao += "\r\n\r\n InfAd: " + Det.infAdProd;
  Rotulo("rlmProdutoDescricao").Texto = Descricao;
  Rotulo("rlmProdutoQTDE").Texto = ComponenteDANFE.FormataQuantidade(Real(Prod.qCom), true);
  Rotulo("rlmProdutoCFOP").Texto = Prod.CFOP;
  Rotulo("rlmProdutoUnidade").Texto = Prod.uCom;
  Rotulo("rlmProdutoValor").Texto = ComponenteDANFE.FormataValorUnitario(Prod.vUnCom);
  Rotulo("rlmProdutoTotal").Texto = DuasCasas(Real(Prod.vProd));
  const TICMS& Icms = Det.imposto.ICMS;
  Rotulo("rlmProdutoCST").Texto =
      ConverteOrigemMercadoriaEmTexto(Icms.orig) + (NFeImpressa.emit.CRT == rtSimplesNacional
                                                        ? ConverteCsosnEmTexto(Icms.CSOSN)
                                                        : ConverteCstIcmsEmTexto(Icms.CST));
}
