#include "fiscal/nfe/impressao/DANFeRLNFCe.h"

#include "fiscal/core/Conversao.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/core/Formatacao.h"
#include "fiscal/impressao/DFeReportFortes.h"
#include "fiscal/nfe/NFe.h"
#include "fiscal/nfe/impressao/AparenciaDANFeRL.h"
#include "platform/report/Unidades.h"

namespace {

using Rel::TAlinhamento;
using Rel::TTipoBanda;

// "1.234,50": the value at two decimals with the Brazilian marks.
std::string Reais(Currency Valor) {
  std::string Texto = Valor.ParaTexto(2);
  const bool Negativo = !Texto.empty() && Texto[0] == '-';
  if (Negativo) Texto.erase(0, 1);
  const size_t Ponto = Texto.find('.');
  std::string Inteiro = Texto.substr(0, Ponto);
  for (size_t I = Inteiro.size(); I > 3; I -= 3) Inteiro.insert(I - 3, ".");
  return (Negativo ? "-" : "") + Inteiro + "," + Texto.substr(Ponto + 1);
}

std::string EnderecoNFCe(const TEndereco& E) {
  std::string Texto = E.xLgr;
  if (!E.nro.empty()) Texto += ", " + E.nro;
  if (!E.xCpl.empty()) Texto += ", " + E.xCpl;
  if (!E.xBairro.empty()) Texto += ", " + E.xBairro;
  return Texto + ", " + E.xMun + " - " + E.UF;
}

bool EmitidaOffline(const TNFe& NFe) { return NFe.ide.tpEmis == teOffLine; }

}  // namespace

std::unique_ptr<TfrlDANFeRL> TfrlDANFeRLNFCe::Cria(TAparenciaDANFeRL& Componente, const TNFe& NFe) {
  return std::make_unique<TfrlDANFeRLNFCe>(Componente, NFe, false);
}

std::unique_ptr<TfrlDANFeRL> TfrlDANFeRLNFCe::CriaResumido(TAparenciaDANFeRL& Componente, const TNFe& NFe) {
  return std::make_unique<TfrlDANFeRLNFCe>(Componente, NFe, true);
}

TfrlDANFeRLNFCe::TfrlDANFeRLNFCe(TAparenciaDANFeRL& Componente, const TNFe& NFe, bool Resumido)
    : TfrlDANFeRL(Componente, NFe) {
  const double Bobina = Componente.BobinaNFCe == TBobinaNFCe::Mm58 ? 58 : 80;
  RLNFe.Papel = {Bobina, 297};
  FLargura = Rel::UnidadesDeMm(Bobina - Componente.MargemEsquerda - Componente.MargemDireita);
  FPontos = Componente.BobinaNFCe == TBobinaNFCe::Mm58 ? 6 : 7;
  MontaEmitente();
  if (!Resumido) MontaItens();
  MontaTotais();
  MontaPagamentos();
  MontaConsulta();
  MontaConsumidor();
  MontaIdentificacao();
  MontaQrCode();
  MontaTributos();
  RLNFe.AntesDeImprimir = [this](Rel::TRelatorio&) {
    RLNFe.Titulo = "NFC-e: " + NumeroNota(NFeImpressa.ide.nNF);
    TDFeReportFortes::ConfiguraMargens(RLNFe, ComponenteDANFE);
  };
}

void TfrlDANFeRLNFCe::MontaEmitente() {
  Rel::TBanda& B = RLNFe.AdicionaBanda(TTipoBanda::Titulo, "rlbEmitente", 70);
  PoeMemo(B, "rlmEmitente", 0, 0, FLargura, 30, FPontos, TAlinhamento::Centro);
  auto& Titulo = PoeMemo(B, "rlmTitulo", 0, 36, FLargura, 20, FPontos, TAlinhamento::Centro);
  Titulo.Texto = "Documento Auxiliar da Nota Fiscal de Consumidor Eletrônica";
  Titulo.Fonte.Negrito = true;
  auto& Aviso = PoeMemo(B, "rlmAviso", 0, 58, FLargura, 10, FPontos, TAlinhamento::Centro);
  Aviso.Fonte.Negrito = true;
  B.AntesDeImprimir = [this](Rel::TBanda&, bool&) { PreencheEmitente(); };
}

void TfrlDANFeRLNFCe::MontaItens() {
  Rel::TBanda& Cab = RLNFe.AdicionaBanda(TTipoBanda::CabecalhoColuna, "rlbCabItens", 28);
  PoeLinha(Cab, 0, 0, FLargura);
  PoeRotulo(Cab, {}, "Código Descrição", 0, 2, FLargura, 11, FPontos, true);
  PoeRotulo(Cab, {}, "Qtde UN x Vl Unit = Vl Total", 0, 14, FLargura, 11, FPontos, true, TAlinhamento::Direita);
  Rel::TSubDetalhe& Itens = RLNFe.AdicionaSubDetalhe("subItens");
  Itens.Registros = [this] { return static_cast<int>(NFeImpressa.det.Quantidade()); };
  Rel::TBanda& Item = Itens.AdicionaBanda(TTipoBanda::Detalhe, "rlbItem", 26);
  PoeMemo(Item, "rlmItemDescricao", 0, 1, FLargura, 11, FPontos);
  PoeRotulo(Item, "rllItemValores", {}, 0, 13, FLargura, 11, FPontos, false, TAlinhamento::Direita);
  Item.AntesDeImprimir = [this, &Itens](Rel::TBanda&, bool&) {
    FItem = Itens.RegistroAtual();
    PreencheItem();
  };
}

void TfrlDANFeRLNFCe::MontaTotais() {
  const TICMSTot& Tot = NFeImpressa.total.ICMSTot;
  std::vector<TLinhaValor> Linhas{{"Qtde. total de itens", std::to_string(NFeImpressa.det.Quantidade())},
                                  {"Valor total R$", Reais(Tot.vProd)}};
  if (Tot.vDesc != Currency()) Linhas.push_back({"Desconto R$", Reais(Tot.vDesc)});
  const Currency Acrescimos = Tot.vFrete + Tot.vSeg + Tot.vOutro;
  if (Acrescimos != Currency()) Linhas.push_back({"Acréscimos R$", Reais(Acrescimos)});
  Linhas.push_back({"Valor a Pagar R$", Reais(Tot.vNF)});
  MontaLinhas("rlbTotais", Linhas, true);
}

void TfrlDANFeRLNFCe::MontaPagamentos() {
  std::vector<TLinhaValor> Linhas{{"FORMA PAGAMENTO", "VALOR PAGO R$"}};
  for (size_t I = 0; I < NFeImpressa.pag.Quantidade(); ++I) {
    const TpagCollectionItem& Pag = NFeImpressa.pag.PegaItem(I);
    Linhas.push_back({DescreveFormaPagamento(Pag.tPag, Pag.xPag), Reais(Pag.vPag)});
  }
  if (NFeImpressa.pag.vTroco != Currency()) Linhas.push_back({"Troco R$", Reais(NFeImpressa.pag.vTroco)});
  MontaLinhas("rlbPagamentos", Linhas, false);
}

void TfrlDANFeRLNFCe::MontaLinhas(const std::string& Nome, const std::vector<TLinhaValor>& Linhas, bool Separador) {
  constexpr double Altura = 12;
  Rel::TBanda& B = RLNFe.AdicionaBanda(TTipoBanda::Sumario, Nome, 4 + Altura * Linhas.size());
  if (Separador) PoeLinha(B, 0, 0, FLargura);
  double Y = 2;
  for (const TLinhaValor& L : Linhas) {
    PoeRotulo(B, {}, L.Descricao, 0, Y, FLargura * 0.55, Altura, FPontos);
    PoeRotulo(B, {}, L.Valor, FLargura * 0.55, Y, FLargura * 0.45, Altura, FPontos, false, TAlinhamento::Direita);
    Y += Altura;
  }
}

void TfrlDANFeRLNFCe::MontaConsulta() {
  Rel::TBanda& B = RLNFe.AdicionaBanda(TTipoBanda::Sumario, "rlbConsulta", 42);
  PoeLinha(B, 0, 0, FLargura);
  PoeRotulo(B, {}, "Consulte pela Chave de Acesso em", 0, 3, FLargura, 11, FPontos, true, TAlinhamento::Centro);
  PoeMemo(B, "rlmUrlChave", 0, 15, FLargura, 11, FPontos, TAlinhamento::Centro);
  PoeMemo(B, "rlmChave", 0, 28, FLargura, 11, FPontos, TAlinhamento::Centro);
  B.AntesDeImprimir = [this](Rel::TBanda&, bool&) {
    Rotulo("rlmUrlChave").Texto = NFeImpressa.infNFeSupl.urlChave;
    Rotulo("rlmChave").Texto = FormataChaveAcessoEspacada(SomenteDigitos(NFeImpressa.infNFe.Id));
  };
}

void TfrlDANFeRLNFCe::MontaConsumidor() {
  Rel::TBanda& B = RLNFe.AdicionaBanda(TTipoBanda::Sumario, "rlbConsumidor", 16);
  PoeLinha(B, 0, 0, FLargura);
  PoeMemo(B, "rlmConsumidor", 0, 3, FLargura, 11, FPontos, TAlinhamento::Centro);
  B.AntesDeImprimir = [this](Rel::TBanda&, bool&) { PreencheConsumidor(); };
}

void TfrlDANFeRLNFCe::MontaIdentificacao() {
  Rel::TBanda& B = RLNFe.AdicionaBanda(TTipoBanda::Sumario, "rlbIdentificacao", 16);
  PoeLinha(B, 0, 0, FLargura);
  PoeMemo(B, "rlmIdentificacao", 0, 3, FLargura, 11, FPontos, TAlinhamento::Centro).Fonte.Negrito = true;
  B.AntesDeImprimir = [this](Rel::TBanda&, bool&) { PreencheIdentificacao(); };
}

void TfrlDANFeRLNFCe::MontaQrCode() {
  const double Lado = Rel::UnidadesDeMm(ComponenteDANFE.BobinaNFCe == TBobinaNFCe::Mm58 ? 30 : 35);
  Rel::TBanda& B = RLNFe.AdicionaBanda(TTipoBanda::Sumario, "rlbQrCode", Lado + 8);
  auto& Qr = B.Adiciona<Rel::TCodigoBarras>("rlQrCode", (FLargura - Lado) / 2, 4, Lado, Lado);
  Qr.Tipo = Rel::TTipoCodigoBarras::QRCode;
  Qr.ZonaSilenciosa = 4;
  B.AntesDeImprimir = [this](Rel::TBanda&, bool&) {
    Controle<Rel::TCodigoBarras>("rlQrCode").Texto = NFeImpressa.infNFeSupl.qrCode;
  };
}

void TfrlDANFeRLNFCe::MontaTributos() {
  Rel::TBanda& B = RLNFe.AdicionaBanda(TTipoBanda::Sumario, "rlbTributos", 16);
  PoeMemo(B, "rlmTributos", 0, 2, FLargura, 11, FPontos, TAlinhamento::Centro);
  B.AntesDeImprimir = [this](Rel::TBanda&, bool&) {
    std::string Texto =
        "Tributos Totais Incidentes (Lei Federal 12.741/2012): R$ " + Reais(NFeImpressa.total.ICMSTot.vTotTrib);
    if (ComTributosReforma()) {
      const TTotal& T = NFeImpressa.total;
      Texto += "\r\nIBS: R$ " + Reais(T.IBSCBSTot.vIBS) + "  CBS: R$ " + Reais(T.IBSCBSTot.gCBS.vTrib) + "  IS: R$ " +
               Reais(T.vIS) + "\r\nTotal com IBS, CBS e IS: R$ " + Reais(T.vNFTot);
    }
    if (!NFeImpressa.infAdic.infCpl.empty()) Texto += "\r\n" + NFeImpressa.infAdic.infCpl;
    Rotulo("rlmTributos").Texto = Texto;
  };
}

void TfrlDANFeRLNFCe::PreencheEmitente() {
  const TEmit& Emit = NFeImpressa.emit;
  Rotulo("rlmEmitente").Texto = ComponenteDANFE.NomeEmitenteImpresso(Emit.xNome, Emit.xFant) +
                                "\r\nCNPJ: " + FormataCnpjOuCpf(Emit.CNPJCPF) + " IE: " + Emit.IE + "\r\n" +
                                EnderecoNFCe(Emit.enderEmit);
  std::string Aviso;
  if (NFeImpressa.ide.tpAmb == taHomologacao) Aviso = "EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL";
  if (EmitidaOffline(NFeImpressa)) Aviso += std::string(Aviso.empty() ? "" : "\r\n") + "EMITIDA EM CONTINGÊNCIA";
  auto& Memo = Rotulo("rlmAviso");
  Memo.Texto = Aviso;
  Memo.Visivel = !Aviso.empty();
}

void TfrlDANFeRLNFCe::PreencheItem() {
  const TDetCollectionItem& Det = NFeImpressa.det.PegaItem(static_cast<size_t>(FItem));
  const TProd& Prod = Det.prod;
  Rotulo("rlmItemDescricao").Texto =
      Zeros(FItem + 1, 3) + " " + ComponenteDANFE.CodigoProdutoImpresso(Prod.cEAN, Prod.cProd) + " " + Prod.xProd;
  Rotulo("rllItemValores").Texto = ComponenteDANFE.FormataQuantidade(Real(Prod.qCom), true) + " " + Prod.uCom + " x " +
                                   ComponenteDANFE.FormataValorUnitario(Prod.vUnCom) + " = " + Reais(Prod.vProd);
}

void TfrlDANFeRLNFCe::PreencheConsumidor() {
  const TDest& Dest = NFeImpressa.dest;
  const std::string Documento = SomenteDigitos(Dest.CNPJCPF);
  std::string Texto;
  if (!Dest.idEstrangeiro.empty())
    Texto = "CONSUMIDOR - Id. Estrangeiro " + Dest.idEstrangeiro;
  else if (Documento.size() == 14)
    Texto = "CONSUMIDOR - CNPJ " + FormataCnpjOuCpf(Documento);
  else if (Documento.size() == 11)
    Texto = "CONSUMIDOR - CPF " + FormataCnpjOuCpf(Documento);
  else
    Texto = "CONSUMIDOR NÃO IDENTIFICADO";
  if (Texto != "CONSUMIDOR NÃO IDENTIFICADO" && !Dest.xNome.empty()) Texto += "\r\n" + Dest.xNome;
  Rotulo("rlmConsumidor").Texto = Texto;
}

void TfrlDANFeRLNFCe::PreencheIdentificacao() {
  const TIde& Ide = NFeImpressa.ide;
  std::string Texto =
      "NFC-e nº " + NumeroNota(Ide.nNF) + " Série " + Zeros(Ide.serie, 3) + " " + FormataDataHora(Ide.dEmi);
  const TProcNFe& Proc = NFeImpressa.procNFe;
  if (EmitidaOffline(NFeImpressa) && Proc.nProt.empty())
    Texto += "\r\nEMITIDA EM CONTINGÊNCIA\r\nPendente de autorização";
  else if (!ComponenteDANFE.TextoProtocolo.empty())
    Texto += "\r\n" + ComponenteDANFE.TextoProtocolo;
  else
    Texto +=
        "\r\nProtocolo de autorização: " + Proc.nProt + "\r\nData de autorização: " + FormataDataHora(Proc.dhRecbto);
  Rotulo("rlmIdentificacao").Texto = Texto;
}
