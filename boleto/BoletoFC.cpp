#include "boleto/BoletoFC.h"

#include <filesystem>

#include "boleto/Banco.h"
#include "boleto/Cedente.h"
#include "boleto/ComponenteBoleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/Titulo.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"
#include "platform/os/Programa.h"
#include "platform/report/Objetos.h"

namespace {

// Puts a value back when the scope ends, also after a failure.
template <class T>
class TRestaura {
public:
  explicit TRestaura(T& Valor) : FValor(Valor), FAntigo(Valor) {}
  ~TRestaura() { FValor = FAntigo; }
  TRestaura(const TRestaura&) = delete;
  TRestaura& operator=(const TRestaura&) = delete;

private:
  T& FValor;
  T FAntigo;
};

std::string ComBarra(const std::string& Pasta) {
  return !Pasta.empty() && Pasta.back() == '/' ? Pasta : Pasta + "/";
}

std::string TrocaExtensao(const std::string& Nome, const std::string& Extensao) {
  return std::filesystem::path(Nome).replace_extension(Extensao).string();
}

}  // namespace

TVEZuBoletoFCClass::~TVEZuBoletoFCClass() { AtribuiVEZuBoleto(nullptr); }

void TVEZuBoletoFCClass::AtribuiVEZuBoleto(TComponenteBoleto* Valor) {
  if (Valor == FVEZuBoleto) return;
  TComponenteBoleto* Antigo = FVEZuBoleto;
  FVEZuBoleto = Valor;
  if (Antigo && Antigo->VEZuBoletoFC()) Antigo->AtribuiVEZuBoletoFC(nullptr);
  if (Valor) Valor->AtribuiVEZuBoletoFC(this);
}

std::string TVEZuBoletoFCClass::PegaDirLogo() {
  if (FDirLogo.empty() && !EstaEmDesign()) FDirLogo = PastaDoPrograma() + "Logos";
  return FDirLogo;
}

void TVEZuBoletoFCClass::AtribuiDirLogo(const std::string& Valor) {
  std::string Pasta = Utf8::Apara(Valor);
  while (!Pasta.empty() && (Pasta.back() == '/' || Pasta.back() == '\\')) Pasta.pop_back();
  FDirLogo = Pasta;
}

std::string TVEZuBoletoFCClass::PegaNomeArquivo() {
  if (EstaEmDesign()) return FNomeArquivo;
  if (FNomeArquivoResolvido.empty()) {
    const std::filesystem::path Caminho(FNomeArquivo);
    std::string Pasta = Caminho.parent_path().string();
    if (Pasta.empty()) Pasta = PastaDoPrograma();
    std::string Nome = Caminho.filename().string();
    if (Nome.empty()) Nome = "boleto";
    FNomeArquivoResolvido = Utf8::Apara(ComBarra(Pasta) + Nome);
  }
  return FNomeArquivoResolvido;
}

void TVEZuBoletoFCClass::AtribuiNomeArquivo(const std::string& Valor) {
  FNomeArquivo = Utf8::Apara(Valor);
  FNomeArquivoResolvido.clear();
}

void TVEZuBoletoFCClass::ExigeBoleto() const {
  if (!FVEZuBoleto) throw EVEZuException("Componente não está associado a VEZuBoleto");
}

void TVEZuBoletoFCClass::ExigeTitulos() const {
  if (FVEZuBoleto->ListadeBoletos.Quantidade() < 1)
    throw EVEZuException("Lista de Boletos está vazia");
}

void TVEZuBoletoFCClass::ExigeNomeArquivo() {
  if (PegaNomeArquivo().empty()) throw EVEZuException("NomeArquivo não especificado");
}

void TVEZuBoletoFCClass::MudaExtensao(const std::string& Extensao) {
  AtribuiNomeArquivo(TrocaExtensao(PegaNomeArquivo(), Extensao));
}

void TVEZuBoletoFCClass::ImprimeTitulos() {
  ExigeBoleto();
  ExigeTitulos();
}

void TVEZuBoletoFCClass::ImprimeTitulosEmFluxo(std::ostream* Stream) {
  ExigeBoleto();
  if (!Stream) throw EVEZuException("Stream não pode ser nulo");
  ExigeTitulos();
}

std::string TVEZuBoletoFCClass::GeraPdf() {
  ExigeNomeArquivo();
  ExigeBoleto();
  const std::string NomeSalvo = PegaNomeArquivo();
  const bool Individual = FIndiceTituloUnico >= 0 && CalcularNomeArquivoPDFIndividual;
  std::string Resultado;
  {
    TRestaura<TVEZuBoletoFCFiltro> F(Filtro);
    TRestaura<bool> P(MostrarPreview), S(MostrarSetup);
    TRestaura<std::string> I(PrinterName);
    Filtro = fiPDF;
    MostrarPreview = false;
    MostrarSetup = false;
    PrinterName.clear();
    try {
      ExigeTitulos();
      if (Individual)
        AtribuiNomeArquivo(MontaNomeArquivoPdfTitulo(NomeSalvo, FIndiceTituloUnico));
      else
        MudaExtensao(".pdf");
      ImprimeTitulos();
    } catch (...) {
      if (Individual) AtribuiNomeArquivo(NomeSalvo);
      throw;
    }
    Resultado = PegaNomeArquivo();
  }
  if (Individual) AtribuiNomeArquivo(NomeSalvo);
  return Resultado;
}

std::string TVEZuBoletoFCClass::GeraPdfDoTitulo(int Indice) {
  TRestaura<int> U(FIndiceTituloUnico);
  FIndiceTituloUnico = Indice;
  return GeraPdf();
}

void TVEZuBoletoFCClass::GeraPdfEmFluxo(std::ostream* Stream) {
  ExigeBoleto();
  TRestaura<TVEZuBoletoFCFiltro> F(Filtro);
  TRestaura<bool> P(MostrarPreview), S(MostrarSetup);
  Filtro = fiPDF;
  MostrarPreview = false;
  MostrarSetup = false;
  ImprimeTitulosEmFluxo(Stream);
}

void TVEZuBoletoFCClass::GeraPdfDoTituloEmFluxo(int Indice, std::ostream* Stream) {
  TRestaura<int> U(FIndiceTituloUnico);
  FIndiceTituloUnico = Indice;
  GeraPdfEmFluxo(Stream);
}

void TVEZuBoletoFCClass::GeraArquivo(TVEZuBoletoFCFiltro Tipo, const std::string& Extensao) {
  ExigeNomeArquivo();
  MudaExtensao(Extensao);
  TRestaura<TVEZuBoletoFCFiltro> F(Filtro);
  TRestaura<bool> P(MostrarPreview), S(MostrarSetup);
  TRestaura<std::string> I(PrinterName);
  Filtro = Tipo;
  MostrarPreview = false;
  MostrarSetup = false;
  PrinterName.clear();
  ImprimeTitulos();
}

void TVEZuBoletoFCClass::GeraHtml() { GeraArquivo(fiHTML, ".html"); }

void TVEZuBoletoFCClass::GeraJpg() { GeraArquivo(fiJPG, ".jpg"); }

void TVEZuBoletoFCClass::LeLogoBanco(Rel::TImagem& PictureLogo, int NumeroBanco) {
  if (OnObterLogo) {
    OnObterLogo(PictureLogo, NumeroBanco);
    return;
  }
  const std::string Arquivo = MontaArquivoLogo();
  if (std::filesystem::exists(Arquivo)) PictureLogo.CarregaArquivo(Arquivo);
}

std::string TVEZuBoletoFCClass::MontaArquivoLogo() {
  const int Numero = FVEZuBoleto ? FVEZuBoleto->Banco.Numero() : 0;
  const std::string Base = ComBarra(PegaDirLogo()) + ZerosEsquerda(Numero, 3);
  if (std::filesystem::exists(Base + ".png")) return Base + ".png";
  return Base + ".bmp";
}

std::string TVEZuBoletoFCClass::MontaTituloRelatorio() const {
  const TVEZuCedente& C = FVEZuBoleto->Cedente;
  return "Boleto - " + FVEZuBoleto->Banco.Nome() + " Ag:" + C.Agencia() + "-" + C.AgenciaDigito +
         " Conta:" + C.Conta() + "-" + C.ContaDigito;
}

std::string TVEZuBoletoFCClass::PegaAceiteTitulo(const TVEZuTitulo& Titulo) const {
  return FVEZuBoleto->Banco.BancoClass().PegaAceiteSN(Titulo);
}

std::string TVEZuBoletoFCClass::MontaNomeArquivoPdfTitulo(const std::string& NomeBase,
                                                          int Indice) const {
  const std::string Digitos =
      SoDigitos(FVEZuBoleto->ListadeBoletos.PegaTitulo(static_cast<size_t>(Indice)).NumeroDocumento);
  if (NomeBase.empty()) return PastaDoPrograma() + Digitos + ".pdf";
  return TrocaExtensao(NomeBase, "").append("_").append(Digitos).append(".pdf");
}
