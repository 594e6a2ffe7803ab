#pragma once
// The base of every DANFE printer: the link to the NF-e component whose
// notes it prints, the DANFE kind, the options every layout shares, the
// print operations a concrete printer overrides, and the small builders of
// the texts a layout prints for an item line or a group of the note.
#include <iosfwd>
#include <string>

#include "fiscal/impressao/DFeReport.h"

class TNFe;
class TVEZuDFe;
class TComponenteNFe;

enum TdfTributos : uint8_t { trbNenhum, trbNormal, trbSeparadamente };
enum TinfAdcProd : uint8_t { infNenhum, infDescricao, infSeparadamente };

class TVEZuDFeDANFeReport : public TVEZuDFeReport {
public:
  TVEZuDFeDANFeReport() = default;
  ~TVEZuDFeDANFeReport() override;

  TComponenteNFe* VEZuNFe() const { return FVEZuNFe; }
  // Raises EVEZuNFeException for a component that is not an NF-e one,
  // keeping the link; otherwise links both ways.
  void AtribuiVEZuNFe(TVEZuDFe* Valor);
  // The linked component that goes away.
  void TrataNotificacao(const TVEZuDFe* Removido);

  TdfTipoImpressao TipoDANFE() const { return FTipoDANFE; }
  virtual void AtribuiTipoDANFE(TdfTipoImpressao Valor) { FTipoDANFE = Valor; }

  bool QuebraLinhaEmDetalhamentos = true;
  bool ImprimeTotalLiquido = false;
  TdfTributos ImprimeTributos = trbNormal;
  bool ExibeICMSDesoneradoComoDesconto = false;
  bool ExibeTotalTributosItem = false;
  TinfAdcProd ExibeInforAdicProduto = infDescricao;
  bool ImprimeCodigoEan = false;
  bool ImprimeInfContr = true;
  bool ImprimeNomeFantasia = false;
  bool ImprimeXPedNItemPed = false;

  // Printed in place of the protocol line the layouts build, when set.
  std::string TextoProtocolo;
  // The DANFE drawn as cancelled: set by its caller, or while
  // ImprimirDANFEComTarjaCancelada runs.
  bool MarcaCancelada = false;

  // The dated sub-folder of the first loaded note, by the component's file
  // settings.
  std::string AjustaPastaPDF(const std::string& Pasta) override;

  // Without a note, every note loaded in the component.
  virtual void ImprimirDANFE(const TNFe* NFe = nullptr);
  virtual void ImprimirDANFEComTarjaCancelada(const TNFe* NFe = nullptr);
  virtual void ImprimirDANFEResumido(const TNFe* NFe = nullptr);
  virtual void ImprimirDANFEPDF(const TNFe* NFe = nullptr);
  virtual void ImprimirDANFEPDF(std::ostream* Saida, const TNFe* NFe = nullptr);
  virtual void ImprimirDANFEResumidoPDF(const TNFe* NFe = nullptr);
  virtual void ImprimirDANFEResumidoPDF(std::ostream* Saida, const TNFe* NFe = nullptr);
  virtual void ImprimirEVENTO(const TNFe* NFe = nullptr);
  virtual void ImprimirEVENTOPDF(const TNFe* NFe = nullptr);
  virtual void ImprimirEVENTOPDF(std::ostream* Saida, const TNFe* NFe = nullptr);
  virtual void ImprimirINUTILIZACAO(const TNFe* NFe = nullptr);
  virtual void ImprimirINUTILIZACAOPDF(const TNFe* NFe = nullptr);
  virtual void ImprimirINUTILIZACAOPDF(std::ostream* Saida, const TNFe* NFe = nullptr);

  // CR LF, or " - " without QuebraLinhaEmDetalhamentos.
  virtual std::string SeparadorDetalhes() const;
  virtual std::string CodigoProdutoImpresso(const std::string& cEAN,
                                            const std::string& cProd) const;
  virtual std::string NomeEmitenteImpresso(const std::string& xNome,
                                           const std::string& xFant) const;
  virtual std::string MontaUnidadeComercialETributavel(const std::string& uCom,
                                                       const std::string& uTrib) const;
  virtual std::string MontaQuantidadeComercialETributavel(double qCom, double qTrib) const;
  virtual std::string MontaValorUnitarioComercialETributavel(const TDecimal& vUnCom,
                                                             const TDecimal& vUnTrib) const;
  virtual std::string MontaInfAdFisco(const TNFe& NFe) const;
  virtual std::string MontaRotuloCnpjCpf(const std::string& CNPJCPF) const;
  // Items are counted from 0; one out of range gives an empty text.
  virtual std::string MontaComplementoItem(const TNFe& NFe, int Item) const;
  virtual std::string MontaPedidoItem(const TNFe& NFe, int Item) const;
  virtual std::string MontaInfCpl(const TNFe& NFe) const;
  virtual std::string MontaObsCont(const TNFe& NFe) const;
  virtual std::string MontaObsFisco(const TNFe& NFe) const;
  virtual std::string MontaProcRef(const TNFe& NFe) const;
  virtual std::string FormataValorTotalItem(double vProd, double vDesc) const;
  virtual std::string MontaCstCsosn(TdfCRT CRT, TdfCSOSN CSOSN, TdfCSTICMS CST) const;
  virtual std::string FormataTributosItem(double vTotTrib) const;
  std::string MontaDescricaoItem(const TNFe& NFe, int Item) const;

  // Operacao + " não implementado em: " + the printer's class.
  [[noreturn]] void ErroNaoImplementado(const std::string& Operacao) const;

protected:
  virtual std::string NomeClasse() const { return "TVEZuDFeDANFeReport"; }
  static bool ItemValido(const TNFe& NFe, int Item);
  // Every ";" of the text replaced by Por.
  static std::string TrocaPontoEVirgula(const std::string& Texto, const std::string& Por);

private:
  TComponenteNFe* FVEZuNFe = nullptr;
  TdfTipoImpressao FTipoDANFE = tiRetrato;
};
