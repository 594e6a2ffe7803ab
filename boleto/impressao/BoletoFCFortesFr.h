#pragma once
// The report form of the boleto printout: seven reports (one per family of
// layouts) whose bands fill their controls from the current title.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "boleto/BoletoFC.h"
#include "platform/base/Currency.h"
#include "platform/base/DataHora.h"
#include "platform/report/Relatorio.h"

class TComponenteBoleto;
class TVEZuTitulo;


class TVEZuBoletoFCFortesFr {
public:
  // Dono is the printout that creates the form (TVEZuBoletoFCFortes).
  explicit TVEZuBoletoFCFortesFr(TVEZuBoletoFCClass& Dono);  // FormCreate
  TVEZuBoletoFCFortesFr(const TVEZuBoletoFCFortesFr&) = delete;
  TVEZuBoletoFCFortesFr& operator=(const TVEZuBoletoFCFortesFr&) = delete;

  Rel::TRelatorio LayoutBoleto{"LayoutBoleto"};
  Rel::TRelatorio BoletoCarne{"BoletoCarne"};
  Rel::TRelatorio BoletoReciboTopo{"BoletoReciboTopo"};
  Rel::TRelatorio LayoutFaturaDetal{"LayoutFaturaDetal"};
  Rel::TRelatorio LayoutTermica{"LayoutTermica"};
  Rel::TRelatorio LayoutServicos{"LayoutServicos"};
  Rel::TRelatorio LayoutCarneA5{"LayoutCarneA5"};

  // The report that ImprimeTitulos prints for a layout.
  Rel::TRelatorio& RelatorioDoLayout(TVEZuBolLayOut LayOut);

  // A control of any report by its name; null when none has it.
  Rel::TObjeto* Procura(std::string_view Nome) const;
  // The control of that name, which must exist and be of that kind.
  template <class T>
  T& Controle(std::string_view Nome) const {
    Rel::TObjeto* Objeto = Procura(Nome);
    if (!Objeto) throw std::logic_error("controle inexistente: " + std::string(Nome));
    return dynamic_cast<T&>(*Objeto);
  }
  Rel::TRotulo& Rotulo(std::string_view Nome) const { return Controle<Rel::TRotulo>(Nome); }
  // A band of any report by its name, which must exist.
  Rel::TBanda& Banda(std::string_view Nome) const;

  TVEZuBoletoFCClass& BoletoFC;
  int IndiceAtual = 0;
  std::vector<std::string> ListaInstrucoes;

  TVEZuTitulo& PegaTituloAtual() const;
  void AplicaMargens(Rel::TRelatorio& Relatorio) const;
  void CarregaQRCode(const std::string& Texto, Rel::TCodigoBarras& Imagem) const;
  void ValidarCIP();
  void Verso(const TVEZuTitulo& Titulo);

  // Field rules shared by the bands.
  TComponenteBoleto& Boleto() const;
  std::string TextoCodigoBanco() const;
  std::string RotuloDocumentoCedente() const;
  std::string LinhaCedente() const;
  std::string NossoNumeroImpresso(const TVEZuTitulo& Titulo) const;
  std::string AgenciaCodigo(const TVEZuTitulo& Titulo) const;
  std::string CarteiraImpressa(const TVEZuTitulo& Titulo) const;
  std::string CodigoBarras(const TVEZuTitulo& Titulo) const;
  std::string LinhaDigitavel(const TVEZuTitulo& Titulo) const;
  void LogoBanco(Rel::TImagem& Imagem) const;
  void LogoEmpresa(const TVEZuTitulo& Titulo, Rel::TImagem& Imagem) const;
  static std::string Data(TDateTime Data);  // empty when not set
  static std::string Vencimento(const TVEZuTitulo& Titulo);
  static std::string DataProcessamento(const TVEZuTitulo& Titulo);
  static std::string Dinheiro(Currency Valor, bool SoPositivo, const char* Prefixo = "");
  static std::string Moeda(const TVEZuTitulo& Titulo);
  std::string Aceite(const TVEZuTitulo& Titulo) const;
  void MontaInstrucoes(const TVEZuTitulo& Titulo);
  std::string TextoInstrucoes() const;
  static std::string DocumentoSacado(const TVEZuTitulo& Titulo);
  static std::string EnderecoSacado(const TVEZuTitulo& Titulo);
  static std::string RotuloAvalista(const TVEZuTitulo& Titulo);
  static std::string LinhaAvalista(const TVEZuTitulo& Titulo);
  static std::string EnderecoAvalista(const TVEZuTitulo& Titulo);
  std::string EnderecoCedenteCompleto() const;
  std::string OrientacoesBanco() const;
  static std::string TextoPix(TVEZuTitulo& Titulo);
  void ConfiguraCodigoBarras(Rel::TCodigoBarras& Barras, const TVEZuTitulo& Titulo,
                             bool MargemCincoMm) const;

private:
  std::vector<Rel::TRelatorio*> Relatorios() const;
};

// Lines of a string list as one text.
std::string Linhas(const std::vector<std::string>& Lista);
