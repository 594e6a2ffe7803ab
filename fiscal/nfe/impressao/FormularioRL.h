#pragma once
// What the report forms of the NF-e printouts share: the printer that made
// them, their report and the information of the PDF they write, their
// controls by name, the printer's fonts, and the output of several forms as
// one job.
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Currency.h"
#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"
#include "platform/report/Relatorio.h"
#include "platform/report/Saida.h"

class TNFe;
class TAparenciaDANFeRL;
struct TEndereco;

class TFormularioRL {
public:
  TFormularioRL(TAparenciaDANFeRL& Componente, std::string NomeRelatorio);
  virtual ~TFormularioRL();
  TFormularioRL(const TFormularioRL&) = delete;
  TFormularioRL& operator=(const TFormularioRL&) = delete;

  TAparenciaDANFeRL& ComponenteDANFE;
  Rel::TRelatorio Relatorio;
  Rel::TOpcoesPdf RLPDFFilter1;  // title and keywords of the PDF written

  // The control of that name, which must exist and be of that kind.
  template <class T>
  T& Controle(std::string_view Nome) const {
    if (auto* Objeto = dynamic_cast<T*>(Relatorio.Procura(Nome))) return *Objeto;
    throw std::logic_error("controle inexistente: " + std::string(Nome));
  }
  Rel::TRotulo& Rotulo(std::string_view Nome) const { return Controle<Rel::TRotulo>(Nome); }
  Rel::TBanda& Banda(std::string_view Nome) const;

  // With the printer's AlterarEscalaPadrao, the design resized from 96 pixels
  // per inch to NovaEscala.
  void AjustaEscala();
  // Every text control in the family of the printer's Fonte.Nome (Courier New
  // one point smaller); with TagNegrito, the controls of that tag bold by
  // Fonte.Negrito.
  void AplicaFonte(int TagNegrito = 0);
  // "rllSistema" shows the printer's Sistema and "rllUsuario" the print time
  // and its Usuario, each hidden when that is empty.
  void MostraSistemaEUsuario();
  // Title Prefixo + "Nota fiscal nº " + the number, and the keywords of the
  // note; the total only with ComValor.
  void PreencheInfoPdf(const std::string& Prefixo, const TNFe& NFe, bool ComValor);
};

using TFormulariosRL = std::vector<std::unique_ptr<TFormularioRL>>;

// A value of the note as the controls show numbers.
inline double Real(Currency Valor) { return static_cast<double>(Valor.ParaReal()); }
inline double Real(const TDecimal& Valor) { return static_cast<double>(Valor.ParaReal()); }

// Prepared as one job, the pages of each form numbered from 1.
Rel::TDocumento PreparaFormularios(const TFormulariosRL& Formularios);
// Previewed with the printer's MostraPreview under Titulo, otherwise printed
// on its printer with its copies.
void ImprimeFormularios(const TFormulariosRL& Formularios, const std::string& Titulo);
// One PDF of them all, with the first form's title and keywords (none when
// it has none); a file name must have been passed through ConfiguraFiltroPdf.
void GravaPdfFormularios(const TFormulariosRL& Formularios, const std::string& Arquivo);
void GravaPdfFormularios(const TFormulariosRL& Formularios, std::ostream& Saida);

// Texts the printouts share.
std::string Data(TDateTime Valor);       // "DD/MM/YYYY"; empty for no date
std::string Zeros(int Valor, size_t Digitos);  // zeros on the left up to Digitos
std::string DuasCasas(double Valor);     // "1.234,50"
std::string DuasCasas(const TDecimal& Valor);  // rounded once, half away from zero
std::string NumeroNota(int Numero);      // "000.000.123"
// What the event and invalidation printouts show of a party of the note.
struct TTextosParte {
  std::string Nome, CNPJCPF, Endereco, Bairro, CEP, Municipio, Fone, UF, IE;
};
// The document, CEP and phone formatted; the address as xLgr, ", " nro, and
// a blank and xCpl when filled.
TTextosParte TextosParte(const std::string& Nome, const std::string& CNPJCPF,
                         const TEndereco& Endereco, const std::string& IE);

// Design: controls placed in report units, font sizes in points, Arial.
Rel::TRotulo& PoeRotulo(Rel::TContainer& Onde, const std::string& Nome, const std::string& Texto,
                        double X, double Y, double L, double A, double Pontos, bool Negrito = false,
                        Rel::TAlinhamento Alinhamento = Rel::TAlinhamento::Esquerda, int Tag = 0);
// Grows with its text.
Rel::TMemo& PoeMemo(Rel::TContainer& Onde, const std::string& Nome, double X, double Y, double L,
                    double A, double Pontos, Rel::TAlinhamento Alinhamento = Rel::TAlinhamento::Esquerda);
Rel::TCaixa& PoeCaixa(Rel::TContainer& Onde, double X, double Y, double L, double A,
                      double LarguraBorda = 1);
Rel::TLinha& PoeLinha(Rel::TContainer& Onde, double X, double Y, double L);
Rel::TLinha& PoeVertical(Rel::TContainer& Onde, const std::string& Nome, double X, double Y, double A);
