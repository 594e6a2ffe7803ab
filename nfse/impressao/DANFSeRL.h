#pragma once
// The report base of the DANFSe: the report of one note, the texts every
// layout builds alike, and the runs over notes (one print job, one PDF file,
// one PDF into a stream). Each layout class keeps its own line-break marker.
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "nfse/core/NFSe.h"
#include "platform/report/Objetos.h"
#include "platform/report/Relatorio.h"
#include "platform/report/Saida.h"

namespace NFSe {

class IVEZuNFSeXProvider;
class TVEZuNFSeXDANFSeClass;

class TfrlXDANFSeRL {
public:
  TfrlXDANFSeRL(const TNFSe& NFSe, const TVEZuNFSeXDANFSeClass& DANFSe);
  virtual ~TfrlXDANFSeRL() = default;
  TfrlXDANFSeRL(const TfrlXDANFSeRL&) = delete;
  TfrlXDANFSeRL& operator=(const TfrlXDANFSeRL&) = delete;

  // A layout's form of one note.
  using TCria = std::unique_ptr<TfrlXDANFSeRL> (*)(const TNFSe&, const TVEZuNFSeXDANFSeClass&);

  Rel::TRelatorio RLNFSe;

  // One layout per note, chained into one job with the pages of each note
  // numbered from 1: previewed with MostraPreview, otherwise printed.
  static void Imprime(TCria Cria, const TVEZuNFSeXDANFSeClass& DANFSe,
                      const std::vector<const TNFSe*>& Notas);
  // The notes in order as one PDF file, with the first note's title and keywords.
  static void SalvaPDF(TCria Cria, const TVEZuNFSeXDANFSeClass& DANFSe,
                       const std::vector<const TNFSe*>& Notas, const std::string& Arquivo);
  static void SalvaPDFEmStream(TCria Cria, const TVEZuNFSeXDANFSeClass& DANFSe, const TNFSe& NFSe,
                               std::ostream& Saida);

protected:
  const TNFSe& FNFSe;
  const TVEZuNFSeXDANFSeClass& FDANFSe;

  // Of the linked component; null without one.
  IVEZuNFSeXProvider* Provedor() const;
  bool DetalharServico() const;
  bool ImprimeMunicipioPrestacao() const;
  // The provider's description texts; empty without a provider.
  std::string TextoNaturezaOperacao() const;
  std::string TextoRegimeEspecial() const;
  std::string TextoSimNao(TnfseSimNao Valor) const;
  std::string TextoIssRetido() const;
  std::string TextoResponsavelRetencao() const;

  // Any of the four signs of a cancelled note.
  bool NotaCancelada() const;
  // "NFS-e CANCELADA", the homologation warning, or empty.
  std::string AvisoAmbiente() const;
  // The incidence line (portrait only), then the engine's text with ";" or
  // the note's with the marker as line breaks (NotaPrimeiro: the note's
  // first), then the complementary information.
  std::string OutrasInformacoes(const std::string& Quebra, bool ComIncidencia,
                                bool NotaPrimeiro) const;
  // "DATA E HORA DA IMPRESSÃO: ..." with the user.
  std::string LinhaImpressao() const;
  // "Desenvolvido por ..." when Sistema is set.
  std::string LinhaSistema() const;
  // The provider's address lines: street, number and complement; district,
  // city, state and CEP; phone and e-mail.
  std::string EnderecoPrestador() const;
  // The provider's name, or the trade name when it is empty.
  std::string NomePrestador() const;
  // "Emissão:dd/mm/yy-Tomador:...-Total:..." of the receipt stub.
  std::string LinhaEmissaoCanhoto() const;
  // The taker's document as CNPJ above 11 characters, else as CPF.
  std::string DocumentoTomadorPorTamanho() const;
  // The taker's street with the engine's fallback.
  std::string EnderecoTomador(bool ComExterior) const;
  // The receipt stub of the portrait and ISSnet layouts, shown by ImprimeCanhoto.
  void MontaCanhoto(double Largura);
  // The item's total and ISS computed and stored when zero.
  static void CompletaItem(TItemServicoCollectionItem& Item, bool ComIss);

private:
  Rel::TOpcoesPdf InfoPdf() const;
  static std::vector<std::unique_ptr<TfrlXDANFSeRL>> CriaFormularios(
      TCria Cria, const TVEZuNFSeXDANFSeClass& DANFSe, const std::vector<const TNFSe*>& Notas);
};

// Texts of the layouts.
namespace TextosDANFSe {
// The number as an integer (0 when not one) in 11 digits.
std::string OnzeDigitos(const std::string& Numero);
// ",0.00" with Brazilian separators.
std::string Dinheiro(double Valor);
// Each occurrence of Marcador a line break.
std::string TrocaQuebra(const std::string& Texto, const std::string& Marcador);
// "mm/yyyy" when above 0, else empty.
std::string Competencia(TDateTime Data);
// A caption (named Nome + "Rotulo") and its value (named Nome) on one line.
Rel::TRotulo& Campo(Rel::TContainer& Banda, const std::string& Nome, double X, double Y,
                    double LarguraRotulo, double LarguraValor, const std::string& Rotulo,
                    const std::string& Conteudo);
}  // namespace TextosDANFSe

// Type sizes, in points, and alignments of the layouts.
namespace MedidasDANFSe {
constexpr double Legenda = 6.5;  // captions
constexpr double Valor = 8;
constexpr Rel::TAlinhamento Centro = Rel::TAlinhamento::Centro;
constexpr Rel::TAlinhamento Direita = Rel::TAlinhamento::Direita;
}  // namespace MedidasDANFSe

}  // namespace NFSe
