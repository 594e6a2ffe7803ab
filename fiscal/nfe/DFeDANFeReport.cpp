#include "fiscal/nfe/DFeDANFeReport.h"

#include "fiscal/core/Formatacao.h"
#include "fiscal/nfe/ComponenteNFe.h"
#include "fiscal/nfe/NFe.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"

std::string TVEZuDFeDANFeReport::TrocaPontoEVirgula(const std::string& Texto,
                                                    const std::string& Por) {
  std::string Resultado;
  for (char C : Texto) {
    if (C == ';')
      Resultado += Por;
    else
      Resultado += C;
  }
  return Resultado;
}

TVEZuDFeDANFeReport::~TVEZuDFeDANFeReport() {
  if (FVEZuNFe) FVEZuNFe->TrataNotificacao(this);
}

void TVEZuDFeDANFeReport::AtribuiVEZuNFe(TVEZuDFe* Valor) {
  if (Valor == FVEZuNFe) return;
  auto* Novo = dynamic_cast<TComponenteNFe*>(Valor);
  if (Valor && !Novo) throw EVEZuNFeException("VEZuDANFE.NFE deve ser do tipo TVEZuNFe");
  TComponenteNFe* Antigo = FVEZuNFe;
  FVEZuNFe = Novo;
  if (Antigo && Antigo->DANFE() == this) Antigo->AtribuiDANFE(nullptr);
  if (Novo && Novo->DANFE() != this) Novo->AtribuiDANFE(this);
}

void TVEZuDFeDANFeReport::TrataNotificacao(const TVEZuDFe* Removido) {
  if (Removido && Removido == FVEZuNFe) FVEZuNFe = nullptr;
}

std::string TVEZuDFeDANFeReport::AjustaPastaPDF(const std::string& Pasta) {
  if (!FVEZuNFe || FVEZuNFe->Notas().Quantidade() == 0) return Pasta;
  const TNFe& NFe = FVEZuNFe->Notas().PegaItemNFe(0).NFe;
  TArquivosConfNFe& Arquivos = FVEZuNFe->Configuracoes().Arquivos();
  const TDateTime Data = Arquivos.EmissaoPathNFe ? NFe.ide.dEmi : Now();
  std::string Modelo;
  if (NFe.ide.mod == 55)
    Modelo = "NFe";
  else if (NFe.ide.mod == 65)
    Modelo = "NFCe";
  else if (NFe.ide.mod == 0)
    Modelo = FVEZuNFe->ObtemNomeModeloDFe();
  const std::string Literal = Arquivos.AdicionarLiteral ? Modelo : std::string();
  return Arquivos.MontaPath(Pasta, Literal, NFe.emit.CNPJCPF, NFe.emit.IE, Data, Modelo);
}

void TVEZuDFeDANFeReport::ImprimirDANFE(const TNFe*) { ErroNaoImplementado("ImprimirDANFE"); }

void TVEZuDFeDANFeReport::ImprimirDANFEComTarjaCancelada(const TNFe* NFe) {
  MarcaCancelada = true;
  try {
    ImprimirDANFE(NFe);
  } catch (...) {
    MarcaCancelada = false;
    throw;
  }
  MarcaCancelada = false;
}

void TVEZuDFeDANFeReport::ImprimirDANFEResumido(const TNFe*) {
  ErroNaoImplementado("ImprimirDANFEResumido");
}
void TVEZuDFeDANFeReport::ImprimirDANFEPDF(const TNFe*) { ErroNaoImplementado("ImprimirDANFEPDF"); }
void TVEZuDFeDANFeReport::ImprimirDANFEPDF(std::ostream*, const TNFe*) {
  ErroNaoImplementado("ImprimirDANFEPDF");
}
void TVEZuDFeDANFeReport::ImprimirDANFEResumidoPDF(const TNFe*) {
  ErroNaoImplementado("ImprimirDANFEResumidoPDF");
}
void TVEZuDFeDANFeReport::ImprimirDANFEResumidoPDF(std::ostream*, const TNFe*) {
  ErroNaoImplementado("ImprimirDANFEResumidoPDF");
}
void TVEZuDFeDANFeReport::ImprimirEVENTO(const TNFe*) { ErroNaoImplementado("ImprimirEVENTO"); }
void TVEZuDFeDANFeReport::ImprimirEVENTOPDF(const TNFe*) { ErroNaoImplementado("ImprimirEVENTOPDF"); }
void TVEZuDFeDANFeReport::ImprimirEVENTOPDF(std::ostream*, const TNFe*) {
  ErroNaoImplementado("ImprimirEVENTOPDF");
}
void TVEZuDFeDANFeReport::ImprimirINUTILIZACAO(const TNFe*) {
  ErroNaoImplementado("ImprimirINUTILIZACAO");
}
void TVEZuDFeDANFeReport::ImprimirINUTILIZACAOPDF(const TNFe*) {
  ErroNaoImplementado("ImprimirINUTILIZACAOPDF");
}
void TVEZuDFeDANFeReport::ImprimirINUTILIZACAOPDF(std::ostream*, const TNFe*) {
  ErroNaoImplementado("ImprimirINUTILIZACAOPDF");
}

void TVEZuDFeDANFeReport::ErroNaoImplementado(const std::string& Operacao) const {
  throw EVEZuNFeException(Operacao + " não implementado em: " + NomeClasse());
}

bool TVEZuDFeDANFeReport::ItemValido(const TNFe& NFe, int Item) {
  return Item >= 0 && static_cast<size_t>(Item) < NFe.det.Quantidade();
}

std::string TVEZuDFeDANFeReport::SeparadorDetalhes() const {
  return QuebraLinhaEmDetalhamentos ? "\r\n" : " - ";
}

std::string TVEZuDFeDANFeReport::CodigoProdutoImpresso(const std::string& cEAN,
                                                       const std::string& cProd) const {
  const std::string Gtin = Utf8::Apara(cEAN);
  if (ImprimeCodigoEan && !Gtin.empty() && Gtin != "SEM GTIN") return Gtin;
  return Utf8::Apara(cProd);
}

std::string TVEZuDFeDANFeReport::NomeEmitenteImpresso(const std::string& xNome,
                                                      const std::string& xFant) const {
  return ImprimeNomeFantasia && !xFant.empty() ? xFant : xNome;
}

std::string TVEZuDFeDANFeReport::MontaUnidadeComercialETributavel(
    const std::string& uCom, const std::string& uTrib) const {
  std::string Texto = Utf8::Apara(uCom);
  const std::string Tributavel = Utf8::Apara(uTrib);
  if (!Tributavel.empty()) Texto += "\r\n" + Tributavel;
  return Texto;
}

std::string TVEZuDFeDANFeReport::MontaQuantidadeComercialETributavel(double qCom,
                                                                     double qTrib) const {
  std::string Texto = FormataQuantidade(qCom, true);
  if (qTrib > 0) Texto += "\r\n" + FormataQuantidade(qTrib, true);
  return Texto;
}

std::string TVEZuDFeDANFeReport::MontaValorUnitarioComercialETributavel(const TDecimal& vUnCom,
                                                                        const TDecimal& vUnTrib) const {
  std::string Texto = FormataValorUnitario(vUnCom);
  if (vUnTrib > TDecimal()) Texto += "\r\n" + FormataValorUnitario(vUnTrib);
  return Texto;
}

std::string TVEZuDFeDANFeReport::MontaInfAdFisco(const TNFe& NFe) const {
  std::string Texto = NFe.infAdic.infAdFisco;
  if (!Texto.empty() && !NFe.infAdic.infCpl.empty() && Texto.back() != ';') Texto += "; ";
  return Texto;
}

std::string TVEZuDFeDANFeReport::MontaRotuloCnpjCpf(const std::string& CNPJCPF) const {
  if (CNPJCPF.empty()) return {};
  return (Utf8::Tamanho(CNPJCPF) == 14 ? " CNPJ: " : " CPF: ") + FormataCnpjOuCpf(CNPJCPF);
}

std::string TVEZuDFeDANFeReport::MontaComplementoItem(const TNFe& NFe, int Item) const {
  if (!ItemValido(NFe, Item) || ExibeInforAdicProduto != infDescricao) return {};
  const std::string Texto = TrocaPontoEVirgula(
      Utf8::Apara(NFe.det.PegaItem(static_cast<size_t>(Item)).infAdProd), SeparadorDetalhes());
  return Texto.empty() ? Texto : SeparadorDetalhes() + Texto;
}

std::string TVEZuDFeDANFeReport::MontaPedidoItem(const TNFe& NFe, int Item) const {
  if (!ItemValido(NFe, Item) || !ImprimeXPedNItemPed) return {};
  const TProd& Prod = NFe.det.PegaItem(static_cast<size_t>(Item)).prod;
  if (Prod.xPed.empty() && Prod.nItemPed.empty()) return {};
  return TrocaPontoEVirgula(";N.Pedido = " + Prod.xPed + "  N.Item = " + Prod.nItemPed,
                            SeparadorDetalhes());
}

std::string TVEZuDFeDANFeReport::MontaInfCpl(const TNFe& NFe) const {
  return NFe.infAdic.infCpl;
}

namespace {

std::string JuntaObservacoes(const TColecao<TobsItem>& Lista) {
  std::string Texto;
  for (size_t I = 0; I < Lista.Quantidade(); ++I) {
    if (I > 0) Texto += ";";
    Texto += Lista.PegaItem(I).xCampo + ": " + Lista.PegaItem(I).xTexto;
  }
  return Texto.empty() ? Texto : Texto + "; ";
}

}  // namespace

std::string TVEZuDFeDANFeReport::MontaObsCont(const TNFe& NFe) const {
  return ImprimeInfContr ? JuntaObservacoes(NFe.infAdic.obsCont) : std::string();
}

std::string TVEZuDFeDANFeReport::MontaObsFisco(const TNFe& NFe) const {
  return JuntaObservacoes(NFe.infAdic.obsFisco);
}

std::string TVEZuDFeDANFeReport::MontaProcRef(const TNFe& NFe) const {
  const TprocRefCollection& Lista = NFe.infAdic.procRef;
  std::string Texto;
  for (size_t I = 0; I < Lista.Quantidade(); ++I) {
    if (I > 0) Texto += ";";
    Texto += "PROCESSO OU ATO CONCESSÓRIO Nº: " + Lista.PegaItem(I).nProc +
             " - ORIGEM: " + DescreveIndProc(Lista.PegaItem(I).indProc);
  }
  return Texto.empty() ? Texto : Texto + "; ";
}

std::string TVEZuDFeDANFeReport::FormataValorTotalItem(double vProd, double vDesc) const {
  return FormataComMascara(ImprimeTotalLiquido ? vProd - vDesc : vProd, ",0.00");
}

std::string TVEZuDFeDANFeReport::MontaCstCsosn(TdfCRT CRT, TdfCSOSN CSOSN,
                                               TdfCSTICMS CST) const {
  if (CRT != rtSimplesNacional || CST == ci02 || CST == ci15 || CST == ci53 || CST == ci61)
    return ConverteCstIcmsEmTexto(CST);
  return ConverteCsosnEmTexto(CSOSN);
}

std::string TVEZuDFeDANFeReport::FormataTributosItem(double vTotTrib) const {
  return FormataComMascara(ExibeTotalTributosItem ? vTotTrib : 0, ",0.00");
}

std::string TVEZuDFeDANFeReport::MontaDescricaoItem(const TNFe& NFe, int Item) const {
  if (!ItemValido(NFe, Item)) return {};
  return NFe.det.PegaItem(static_cast<size_t>(Item)).prod.xProd + MontaComplementoItem(NFe, Item) +
         MontaPedidoItem(NFe, Item);
}
