#include "boleto/impressao/BoletoFCFortesFr.h"

#include <filesystem>
#include <stdexcept>

#include "boleto/Banco.h"
#include "boleto/Cedente.h"
#include "boleto/ComponenteBoleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/Titulo.h"
#include "boleto/impressao/Layouts.h"
#include "fiscal/core/Formatacao.h"
#include "platform/base/Texto.h"
#include "platform/report/Unidades.h"

std::string Linhas(const std::vector<std::string>& Lista) {
  std::string Texto;
  for (const std::string& L : Lista) {
    if (!Texto.empty()) Texto += '\n';
    Texto += L;
  }
  return Texto;
}

TVEZuBoletoFCFortesFr::TVEZuBoletoFCFortesFr(TVEZuBoletoFCClass& Dono) : BoletoFC(Dono) {
  Boletos::MontaLayoutBoleto(*this);
  Boletos::MontaBoletoCarne(*this);
  Boletos::MontaBoletoReciboTopo(*this);
  Boletos::MontaLayoutFaturaDetal(*this);
  Boletos::MontaLayoutTermica(*this);
  Boletos::MontaLayoutServicos(*this);
  Boletos::MontaLayoutCarneA5(*this);

  const int Quantidade = static_cast<int>(Boleto().ListadeBoletos.Quantidade());
  for (Rel::TRelatorio* R : Relatorios()) {
    // One record per title; an export of one title has exactly one record.
    R->Registros = [this, Quantidade] {
      return BoletoFC.PegaIndiceTituloUnico() >= 0 ? 1 : Quantidade;
    };
  }
  Banda("RLBand4").Visivel = BoletoFC.LayOut == lPadraoEntrega;
  Banda("rlbndComprovanteEntrega2").Visivel = BoletoFC.LayOut == lPadraoEntrega2;
  Banda("RLBandPix").Visivel = BoletoFC.LayOut == lPadraoPIX;
  ValidarCIP();
}

std::vector<Rel::TRelatorio*> TVEZuBoletoFCFortesFr::Relatorios() const {
  auto* Eu = const_cast<TVEZuBoletoFCFortesFr*>(this);
  return {&Eu->LayoutBoleto,      &Eu->BoletoCarne,  &Eu->BoletoReciboTopo, &Eu->LayoutFaturaDetal,
          &Eu->LayoutTermica,     &Eu->LayoutServicos, &Eu->LayoutCarneA5};
}

Rel::TRelatorio& TVEZuBoletoFCFortesFr::RelatorioDoLayout(TVEZuBolLayOut LayOut) {
  switch (LayOut) {
    case lCarne: return BoletoCarne;
    case lReciboTopo: return BoletoReciboTopo;
    case lFaturaDetal: return LayoutFaturaDetal;
    case lTermica80mm: return LayoutTermica;
    case lPrestaServicos: return LayoutServicos;
    case lCarneA5: return LayoutCarneA5;
    default: return LayoutBoleto;
  }
}

Rel::TObjeto* TVEZuBoletoFCFortesFr::Procura(std::string_view Nome) const {
  for (Rel::TRelatorio* R : Relatorios())
    if (Rel::TObjeto* O = R->Procura(Nome)) return O;
  return nullptr;
}

Rel::TBanda& TVEZuBoletoFCFortesFr::Banda(std::string_view Nome) const {
  for (Rel::TRelatorio* R : Relatorios())
    if (Rel::TBanda* B = R->ProcuraBanda(Nome)) return *B;
  throw std::logic_error("banda inexistente");
}

TComponenteBoleto& TVEZuBoletoFCFortesFr::Boleto() const { return *BoletoFC.VEZuBoleto(); }

TVEZuTitulo& TVEZuBoletoFCFortesFr::PegaTituloAtual() const {
  const int Unico = BoletoFC.PegaIndiceTituloUnico();
  return Boleto().ListadeBoletos.PegaTitulo(static_cast<size_t>(Unico >= 0 ? Unico : IndiceAtual));
}

void TVEZuBoletoFCFortesFr::AplicaMargens(Rel::TRelatorio& Relatorio) const {
  Relatorio.Margens.Superior = BoletoFC.MargemSuperior();
  Relatorio.Margens.Inferior = BoletoFC.MargemInferior();
  Relatorio.Margens.Esquerda = BoletoFC.MargemEsquerda();
  Relatorio.Margens.Direita = BoletoFC.MargemDireita();
}

void TVEZuBoletoFCFortesFr::CarregaQRCode(const std::string& Texto, Rel::TCodigoBarras& Imagem) const {
  Imagem.Visivel = !Utf8::Apara(Texto).empty();
  Imagem.Texto = Imagem.Visivel ? Texto : std::string();
}

void TVEZuBoletoFCFortesFr::ValidarCIP() {
  const TVEZuTipoCobranca Tipo = Boleto().Banco.TipoCobranca();
  const bool Mostra = Tipo == cobBradesco || Tipo == cobBradescoSICOOB;
  for (const char* N : {"1", "2", "3", "4"}) {
    for (const std::string Prefixo : {"rlCIP", "lblCIP", "txtCIP"})
      Controle<Rel::TObjeto>(Prefixo + N).Visivel = Mostra;
    Rotulo(std::string("txtCIP") + N).Texto = Boleto().Banco.CIP;
  }
}

std::string TVEZuBoletoFCFortesFr::TextoCodigoBanco() const {
  const TVEZuBanco& B = Boleto().Banco;
  return ZerosEsquerda(B.Numero(), 3) + "-" + (B.Digito() > 9 ? "X" : ZerosEsquerda(B.Digito(), 1));
}

std::string TVEZuBoletoFCFortesFr::RotuloDocumentoCedente() const {
  switch (Boleto().Cedente.TipoInscricao) {
    case pFisica: return "CPF: ";
    case pJuridica: return "CNPJ: ";
    default: return "DOC.: ";
  }
}

std::string TVEZuBoletoFCFortesFr::LinhaCedente() const {
  const TVEZuCedente& C = Boleto().Cedente;
  return C.Nome + " - " + RotuloDocumentoCedente() + C.CNPJCPF();
}

std::string TVEZuBoletoFCFortesFr::NossoNumeroImpresso(const TVEZuTitulo& Titulo) const {
  return Boleto().Banco.PegaNossoNumeroImpresso(Titulo);
}

std::string TVEZuBoletoFCFortesFr::AgenciaCodigo(const TVEZuTitulo& Titulo) const {
  return Boleto().Banco.PegaAgenciaContaImpressa(Titulo);
}

std::string TVEZuBoletoFCFortesFr::CarteiraImpressa(const TVEZuTitulo& Titulo) const {
  return Boleto().Banco.PegaCarteiraImpressa(Titulo);
}

std::string TVEZuBoletoFCFortesFr::CodigoBarras(const TVEZuTitulo& Titulo) const {
  return Boleto().Banco.MontaCodigoBarras(Titulo);
}

std::string TVEZuBoletoFCFortesFr::LinhaDigitavel(const TVEZuTitulo& Titulo) const {
  return Boleto().Banco.MontaLinhaDigitavel(CodigoBarras(Titulo), Titulo);
}

void TVEZuBoletoFCFortesFr::LogoBanco(Rel::TImagem& Imagem) const {
  BoletoFC.LeLogoBanco(Imagem, Boleto().Banco.Numero());
}

void TVEZuBoletoFCFortesFr::LogoEmpresa(const TVEZuTitulo& Titulo, Rel::TImagem& Imagem) const {
  if (!Titulo.ArquivoLogoEmpresa.empty() && std::filesystem::exists(Titulo.ArquivoLogoEmpresa))
    Imagem.CarregaArquivo(Titulo.ArquivoLogoEmpresa);
}

std::string TVEZuBoletoFCFortesFr::Data(TDateTime Valor) {
  return Valor > 0 ? FormataData(Valor) : std::string();
}

std::string TVEZuBoletoFCFortesFr::Vencimento(const TVEZuTitulo& Titulo) {
  return Data(Titulo.Vencimento());
}

std::string TVEZuBoletoFCFortesFr::DataProcessamento(const TVEZuTitulo& Titulo) {
  return FormataData(Titulo.DataProcessamento > 0 ? Titulo.DataProcessamento : Now());
}

std::string TVEZuBoletoFCFortesFr::Dinheiro(Currency Valor, bool SoPositivo, const char* Prefixo) {
  if (SoPositivo && !(Valor > Currency(0))) return {};
  return Prefixo + FormataValor(Valor);
}

std::string TVEZuBoletoFCFortesFr::Moeda(const TVEZuTitulo& Titulo) {
  return Utf8::Apara(Titulo.EspecieMod).empty() ? "R$" : Titulo.EspecieMod;
}

std::string TVEZuBoletoFCFortesFr::Aceite(const TVEZuTitulo& Titulo) const {
  return BoletoFC.PegaAceiteTitulo(Titulo);
}

void TVEZuBoletoFCFortesFr::MontaInstrucoes(const TVEZuTitulo& Titulo) {
  ListaInstrucoes = Titulo.Mensagem;
  Boleto().AdicionarMensagensPadroes(Titulo, ListaInstrucoes);
}

std::string TVEZuBoletoFCFortesFr::TextoInstrucoes() const { return Linhas(ListaInstrucoes); }

std::string TVEZuBoletoFCFortesFr::DocumentoSacado(const TVEZuTitulo& Titulo) {
  return FormataCnpjOuCpf(Titulo.Sacado.CNPJCPF);
}

std::string TVEZuBoletoFCFortesFr::EnderecoSacado(const TVEZuTitulo& Titulo) {
  const TVEZuSacado& S = Titulo.Sacado;
  return S.Logradouro + " " + S.Numero + " " + S.Complemento + " - " + S.Bairro + ", " + S.Cidade +
         " / " + S.UF + " - " + S.CEP;
}

std::string TVEZuBoletoFCFortesFr::RotuloAvalista(const TVEZuTitulo& Titulo) {
  switch (Titulo.Sacado.SacadoAvalista.Pessoa) {
    case pFisica: return "CPF: ";
    case pJuridica: return "CNPJ: ";
    default: return "DOC.: ";
  }
}

std::string TVEZuBoletoFCFortesFr::LinhaAvalista(const TVEZuTitulo& Titulo) {
  const TVEZuSacadoAvalista& A = Titulo.Sacado.SacadoAvalista;
  if (A.NomeAvalista.empty()) return {};
  return A.NomeAvalista + " - " + RotuloAvalista(Titulo) + " " + FormataCnpjOuCpf(A.CNPJCPF);
}

std::string TVEZuBoletoFCFortesFr::EnderecoAvalista(const TVEZuTitulo& Titulo) {
  const TVEZuSacadoAvalista& A = Titulo.Sacado.SacadoAvalista;
  if (A.NomeAvalista.empty()) return {};
  return A.Logradouro + " " + A.Numero + " " + A.Complemento + " - " + A.Bairro + ", " + A.Cidade +
         " / " + A.UF + " - " + A.CEP;
}

std::string TVEZuBoletoFCFortesFr::EnderecoCedenteCompleto() const {
  const TVEZuCedente& C = Boleto().Cedente;
  return C.Logradouro + "," + C.NumeroRes + " " + (C.Complemento.empty() ? "" : C.Complemento + " ") +
         C.Bairro + ", " + C.Cidade + "/" + C.UF + " " + C.CEP + " Fone: " + C.Telefone;
}

std::string TVEZuBoletoFCFortesFr::OrientacoesBanco() const {
  return Linhas(Boleto().Banco.OrientacoesBanco());
}

std::string TVEZuBoletoFCFortesFr::TextoPix(TVEZuTitulo& Titulo) {
  return Titulo.PegaQrCodePix().Emv();
}

void TVEZuBoletoFCFortesFr::ConfiguraCodigoBarras(Rel::TCodigoBarras& Barras,
                                                  const TVEZuTitulo& Titulo,
                                                  bool MargemCincoMm) const {
  Barras.Largura = 432;
  Barras.Texto = CodigoBarras(Titulo);
  if (MargemCincoMm) Barras.MargemEsquerda = Rel::UnidadesDeMm(5);
}
