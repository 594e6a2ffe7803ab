#include "regras/compras/NFeEntrada.h"

#include <libxml/tree.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "fiscal/core/Conversao.h"
#include "fiscal/nfe/ConversaoNFe.h"
#include "fiscal/nfe/NFe.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "platform/base/Texto.h"
#include "platform/crypto/AssinaturaXml.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "platform/xml/DocumentoXml.h"
#include "regras/faturamento/NotaPeloXML.h"
#include "regras/fiscal/CaminhosXML.h"
#include "regras/fiscal/ChaveDFe.h"

namespace NFeEntrada {

namespace {

constexpr size_t TamanhoVolumeEntrada = 60;

// The digits of a code as a number of at most nine digits; none otherwise.
std::optional<int> NumeroDosDigitosEntrada(const std::string& Texto) {
  const std::string Aparado = Utf8::Apara(Texto);
  if (Aparado.empty() || Aparado.size() > 9 || Aparado.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  return std::stoi(Aparado);
}

TDateTime SoDataEntrada(TDateTime DataHora) { return std::floor(DataHora); }

// The whole file when it is a regular file of at most TamanhoMaximoArquivoNFe.
std::optional<std::string> TextoArquivoEntrada(const std::string& Caminho) {
  std::error_code Erro;
  if (Caminho.empty() || !std::filesystem::is_regular_file(Caminho, Erro) ||
      std::filesystem::file_size(Caminho, Erro) > TamanhoMaximoArquivoNFe || Erro)
    return std::nullopt;
  std::ifstream F(Caminho, std::ios::binary);
  if (!F) return std::nullopt;
  return std::string{std::istreambuf_iterator<char>(F), {}};
}

// The text of the first element below No, in document order, of that local
// name without regard to case.
std::optional<std::string> PrimeiroElementoEntrada(const xmlNode* No, std::string_view Nome) {
  for (const xmlNode* C = No; C; C = C->next) {
    if (C->type != XML_ELEMENT_NODE) continue;
    if (Utf8::IguaisSemCaixa(reinterpret_cast<const char*>(C->name), Nome)) {
      xmlChar* Texto = xmlNodeGetContent(C);
      std::string R = Texto ? reinterpret_cast<const char*>(Texto) : "";
      xmlFree(Texto);
      return R;
    }
    if (std::optional<std::string> Achado = PrimeiroElementoEntrada(C->children, Nome)) return Achado;
  }
  return std::nullopt;
}

std::string CrtEntrada(const TNFe& NFe) { return ConverteCrtEmTexto(NFe.emit.CRT); }

}  // namespace

TCabecalhoEntrada CabecalhoEntrada(const TNFe& NFe) {
  TCabecalhoEntrada C;
  C.CodigoNota = NFe.ide.nNF;
  C.SerieNota = std::to_string(NFe.ide.serie);
  C.DataEmissao = SoDataEntrada(NFe.ide.dEmi);
  C.ChaveNFe = FormataChaveDFe(NFe.procNFe.chNFe, ".");
  const int Forma = std::stoi(ConverteTipoEmissaoEmTexto(NFe.ide.tpEmis));
  C.FormaEmissaoNFe = Forma < 2 ? 1 : Forma;
  C.FK_TipoFrete = RegrasNotaPeloXML::TipoFretePeloModFrete(ConverteModalidadeFreteEmTexto(NFe.transp.modFrete));
  C.NomeEmitente = NFe.emit.xNome;
  C.DocumentoEmitente = DocumentosEmitente(NFe).Cnpj;
  const TICMSTot& T = NFe.total.ICMSTot;
  C.BaseIcms = T.vBC;
  C.TotalIcms = T.vICMS;
  C.BaseIcmsSubTribut = T.vBCST;
  C.ValorIcmsSubTribut = T.vST;
  C.ValorFCPST = T.vFCPST;
  for (size_t I = 0; I < NFe.det.Quantidade(); ++I) C.BaseFCPST += NFe.det.PegaItem(I).imposto.ICMS.vBCFCPST;
  C.TotalIpi = T.vIPI;
  C.ValorPisMercadorias = T.vPIS;
  C.ValorCofinsMercadorias = T.vCOFINS;
  C.ValorDesconto = T.vDesc;
  C.ValorFrete = T.vFrete;
  C.ValorSeguro = T.vSeg;
  C.ValorDespAcessoria = T.vOutro;
  C.ValorMercadorias = T.vProd;
  C.ValorServico = NFe.total.ISSQNtot.vServ;
  C.ValorIss = NFe.total.ISSQNtot.vISS;
  const TretTrib& R = NFe.total.retTrib;
  C.ValorIr = R.vIRRF;
  C.ValorInss = R.vRetPrev;
  C.ValorOutrosImpServ = R.vRetPIS + R.vRetCOFINS + R.vRetCSLL;
  C.ValorTotal = T.vNF;
  if (NFe.transp.vol.Quantidade() > 0) {
    const TVolCollectionItem& V = NFe.transp.vol.PegaItem(0);
    C.Volume = TVolumeEntrada{.TotalVolumes = V.qVol,
                              .EspecieVolume = Utf8::Copia(V.esp, 0, TamanhoVolumeEntrada),
                              .MarcaVolume = Utf8::Copia(V.marca, 0, TamanhoVolumeEntrada),
                              .NumeroVolume = Utf8::Copia(V.nVol, 0, TamanhoVolumeEntrada),
                              .TotalPesoLiquido = V.pesoL,
                              .TotalPesoBruto = V.pesoB};
  }
  return C;
}

TDocumentosEmitente DocumentosEmitente(const TNFe& NFe) {
  const std::string Digitos = SoNumerico(NFe.emit.CNPJCPF, false);
  return {.Cnpj = FormataCnpj(Digitos), .Cpf = FormataCpf(Digitos)};
}

bool DestinatarioDiferente(const TNFe& NFe, const std::string& CnpjEmpresa, const std::string& CpfEmpresa) {
  std::string Empresa;
  for (const char C : CnpjEmpresa + CpfEmpresa)
    if (C != '.' && C != '-' && C != '/') Empresa += C;
  return Empresa != NFe.dest.CNPJCPF;
}

TFornecedorEntrada FornecedorEntrada(const TNFe& NFe, const std::string& SolicitaClienteFornecedor) {
  const TEmit& E = NFe.emit;
  const TEndereco& A = E.enderEmit;
  // Each text at most its column's size: the note allows longer ones.
  const auto Corta = [](const std::string& Texto, size_t Tamanho) { return Utf8::Copia(Texto, 0, Tamanho); };
  TFornecedorEntrada F;
  F.Nome = Corta(E.xNome, 60);
  F.NomeReduzido = Corta(E.xFant, 30);
  F.Fornecedor = SolicitaClienteFornecedor == "F";
  F.Cliente = !F.Fornecedor;
  F.SimplesNacional = CrtEntrada(NFe) == "1" ? "S" : "N";
  const std::string Digitos = SoNumerico(E.CNPJCPF, false);
  if (Digitos.size() == 14) {
    F.Cnpj = FormataCnpj(Digitos);
    F.PessoaJuridica = "S";
  } else {
    F.Cpf = FormataCpf(Digitos);
    F.PessoaJuridica = "N";
  }
  F.InscricaoEstadual = Corta(E.IE, 20);
  F.InscricaoCCM = Corta(E.IM, 15);
  F.CodigoPaisBacen = A.cPais;
  F.Endereco = Corta(A.xLgr, 40);
  F.Numero = Corta(A.nro, 6);
  F.Complemento = Corta(A.xCpl, 20);
  F.Bairro = Corta(A.xBairro, 20);
  F.Cidade = Corta(A.xMun, 20);
  F.Cep = FormataCep(StrZero(8, 0, A.CEP));
  F.CodigoMunicipio = A.cMun;
  F.SiglaEstado = A.UF;
  F.Telefone = FormataTelefone(SoNumerico(A.fone, false));
  return F;
}

std::string SituacaoIcmsEntrada(const std::string& Crt, const std::string& Cst, const std::string& Csosn) {
  return RegrasNotaPeloXML::SituacaoIcmsDigitada(false, Crt, false, Cst, Csosn);
}

std::string SituacaoIpiEntrada(const std::string& Crt, const std::string& CstIpi) {
  return RegrasNotaPeloXML::SituacaoIpiDigitada(Crt, false, CstIpi);
}

std::string SituacaoPisCofinsEntrada(const std::string& Crt, const std::string& Cst) {
  return Crt == "1" ? "99" : RegrasNotaPeloXML::ConverteCstPisCofinsEntrada(Cst);
}

int EnquadramentoIpiEntrada(const std::string& CEnq) {
  const std::string Digitos = SoNumerico(CEnq, false);
  if (Digitos.empty()) return 999;
  return NumeroDosDigitosEntrada(Digitos).value_or(999);
}

std::optional<int> NumeroPedidoXML(const std::string& XPed) {
  const std::string Texto = Utf8::Apara(XPed);
  if (Texto.empty() || Texto.size() > 20 || Texto.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  const std::string Limite = "00000000002147483647";
  if (std::string(20 - Texto.size(), '0') + Texto > Limite) return std::nullopt;
  return static_cast<int>(std::stoll(Texto));
}

std::vector<TItemEntrada> ItensEntrada(const TNFe& NFe) {
  const std::string Crt = CrtEntrada(NFe);
  std::vector<TItemEntrada> Itens;
  Itens.reserve(NFe.det.Quantidade());
  for (size_t Indice = 0; Indice < NFe.det.Quantidade(); ++Indice) {
    const TDetCollectionItem& Det = NFe.det.PegaItem(Indice);
    const TProd& P = Det.prod;
    const TImposto& Imp = Det.imposto;
    const TICMS& Icms = Imp.ICMS;
    TItemEntrada I;
    I.CodItem = P.nItem != 0 ? P.nItem : static_cast<int>(Indice) + 1;
    I.DescricaoProduto = P.xProd;
    const std::string DigitosEan = SoNumerico(P.cEAN, false);
    if (DigitosEan.find_first_not_of('0') != std::string::npos && Utf8::Maiusculas(P.cEAN) != "SEM GTIN")
      I.CodigoBarra = P.cEAN;
    I.CodigoProdutoXML = Utf8::Maiusculas(P.cProd);
    if (const std::optional<int> Pedido = NumeroPedidoXML(P.xPed)) {
      I.CodigoPedido = Pedido;
      I.CodigoItemPedido = NumeroDosDigitosEntrada(P.nItemPed);
    }
    I.ClassificacaoIpi = FormataNcm(P.NCM);
    I.Cest = FormataCest(P.CEST);
    I.UnidadeComercial = P.uCom;
    I.IncorporaNoTotal = ConverteIndTotEmTexto(P.indTot) == "1";
    I.QuantidadeItem = P.qCom;
    I.ValorUnitario = P.vUnCom;
    I.ValorTotal = P.vProd;
    I.FreteProporcional = P.vFrete;
    I.DespAcessoriaProporcional = P.vOutro;
    I.SeguroProporcional = P.vSeg;
    I.DescontoProporcional = P.vDesc;
    for (size_t L = 0; L < P.rastro.Quantidade(); ++L) {
      const TRastroCollectionItem& R = P.rastro.PegaItem(L);
      I.Lotes.push_back({.Numero = R.nLote, .Quantidade = R.qLote, .Fabricacao = R.dFab, .Validade = R.dVal});
    }
    if (!P.uTrib.empty() && P.uTrib != P.uCom) {
      I.UnidadeTributavel = P.uTrib;
      I.QuantidadeTributavel = P.qTrib;
      I.ValorUnitarioTributavel = P.vUnTrib;
    }
    I.CodigoFCI = P.nFCI;
    I.OrigemMercadoria = ConverteOrigemMercadoriaEmTexto(Icms.orig);
    I.SituacaoIcms = SituacaoIcmsEntrada(Crt, ConverteCstIcmsEmTexto(Icms.CST), ConverteCsosnEmTexto(Icms.CSOSN));
    I.ReducaoIcms = Icms.pRedBC;
    I.BaseIcms = Icms.vBC;
    I.AliquotaIcms = Icms.pICMS;
    I.ValorIcms = Icms.vICMS;
    I.IvaSubstTrib = Icms.pMVAST;
    I.ReducaoIcmsSubstTrib = Icms.pRedBCST;
    I.BaseIcmsSubstTrib = Icms.vBCST;
    I.AliquotaIcmsSubstTrib = Icms.pICMSST;
    I.ValorIcmsSubstTrib = Icms.vICMSST;
    I.BaseFCPST = Icms.vBCFCPST;
    I.PercFCPST = Icms.pFCPST;
    I.ValorFCPST = Icms.vFCPST;
    I.BaseIcmsSTAnterior = Icms.vBCSTRet;
    I.PercIcmsSTAnterior = Icms.pST;
    I.ValorIcmsSTAnterior = Icms.vICMSSTRet;
    I.BaseFCPSTAnterior = Icms.vBCFCPSTRet;
    I.PercFCPSTAnterior = Icms.pFCPSTRet;
    I.ValorFCPSTAnterior = Icms.vFCPSTRet;
    I.ValorIcmsSubstituto = Icms.vICMSSubstituto;
    // An item without an IPI group (whose cEnq is required) carries no CST of it.
    I.SituacaoIpi = SituacaoIpiEntrada(Crt, Imp.IPI.cEnq.empty() ? "" : ConverteCstIpiEmTexto(Imp.IPI.CST));
    I.EnquadramentoIpi = EnquadramentoIpiEntrada(Imp.IPI.cEnq);
    I.BaseIpi = Imp.IPI.vBC;
    I.AliquotaIpi = Imp.IPI.pIPI;
    I.ValorIpi = Imp.IPI.vIPI;
    I.SituacaoPis = SituacaoPisCofinsEntrada(Crt, ConverteCstPisEmTexto(Imp.PIS.CST));
    I.BasePis = Imp.PIS.vBC;
    I.AliquotaPis = Imp.PIS.pPIS;
    I.ValorPis = Imp.PIS.vPIS;
    I.SituacaoCofins = SituacaoPisCofinsEntrada(Crt, ConverteCstCofinsEmTexto(Imp.COFINS.CST));
    I.BaseCofins = Imp.COFINS.vBC;
    I.AliquotaCofins = Imp.COFINS.pCOFINS;
    I.ValorCofins = Imp.COFINS.vCOFINS;
    Itens.push_back(std::move(I));
  }
  return Itens;
}

std::optional<TProdutoAchado> ProdutoDoItem(const TItemEntrada& Item, const std::string& DestinoCodProdImportaXML,
                                            const TBuscasProduto& Buscas) {
  std::optional<TProdutoAchado> Achado;
  if (!Item.CodigoBarra.empty()) Achado = Buscas.PeloCodigoBarra(Item.CodigoBarra);
  if (Item.CodigoProdutoXML.empty()) return Achado;
  if (!Achado && DestinoCodProdImportaXML != "C") Achado = Buscas.PeloCodigoProduto(Item.CodigoProdutoXML);
  if (!Achado) Achado = Buscas.PelaReferenciaFornecedor(Item.CodigoProdutoXML);
  return Achado;
}

std::optional<TEntregaEntrada> EntregaDoItem(const TItemEntrada& Item, const TBuscaItemPedido& Busca) {
  if (!Item.CodigoPedido || !Item.CodigoItemPedido) return std::nullopt;
  const std::optional<TItemPedidoAchado> Achado = Busca(*Item.CodigoPedido, *Item.CodigoItemPedido);
  constexpr int SituacaoCancelado = 5;
  if (!Achado || Achado->Situacao == SituacaoCancelado) return std::nullopt;
  return TEntregaEntrada{.PkPedido = Achado->PkPedido,
                         .PkItemPedido = Achado->PkItem,
                         .Grade = Achado->Grade,
                         .QuantidadeEntregue = Item.QuantidadeItem};
}

std::string ChavesPedidos(const std::vector<int>& Pedidos) {
  std::string Texto = ";";
  for (const int P : Pedidos)
    if (P != 0 && Texto.find(";" + std::to_string(P) + ";") == std::string::npos) Texto += std::to_string(P) + ";";
  return Texto.substr(1);
}

std::string ListaFCI(const std::vector<TFCIItem>& Itens) {
  std::string Lista;
  for (const TFCIItem& I : Itens)
    if (!Utf8::Apara(I.CodigoFCI).empty()) Lista += std::to_string(I.Produto) + "|" + I.CodigoFCI + ";";
  return Lista;
}

std::string DocumentoTitulo(int CodigoNota, int TamanhoNumeroTitulo) {
  const std::string Numero = std::to_string(CodigoNota);
  if (TamanhoNumeroTitulo <= 0 || Numero.size() > static_cast<size_t>(TamanhoNumeroTitulo)) return Numero;
  return StrZero(TamanhoNumeroTitulo, 0, CodigoNota);
}

std::optional<TTituloEntrada> TituloEntrada(const TNFe& NFe, int TamanhoNumeroTitulo,
                                            const std::function<TDateTime(TDateTime)>& ProximoDiaUtil) {
  const TDupCollection& Dup = NFe.cobr.dup;
  if (Dup.Quantidade() == 0) return std::nullopt;
  TTituloEntrada T;
  T.Documento = DocumentoTitulo(NFe.ide.nNF, TamanhoNumeroTitulo);
  T.DescricaoHistorico = "TITULO A PAGAR " + std::to_string(NFe.ide.nNF);
  T.DataEmissao = SoDataEntrada(NFe.ide.dEmi);
  T.QuantidadeParcelas = static_cast<int>(Dup.Quantidade());
  for (size_t I = 0; I < Dup.Quantidade(); ++I) {
    const TDupCollectionItem& D = Dup.PegaItem(I);
    const int Numero = static_cast<int>(I) + 1;
    const TDateTime Vencimento = SoDataEntrada(D.dVenc);
    T.Parcelas.push_back({.NumeroDaParcela = Numero,
                          .DocumentoParcela = T.Documento + "-" + std::to_string(Numero) + "/" +
                                              std::to_string(T.QuantidadeParcelas),
                          .ValorParcela = D.vDup,
                          .DataVencimento = Vencimento,
                          .DataPrevisao = ProximoDiaUtil(Vencimento)});
    T.ValorTotal += D.vDup;
  }
  return T;
}

int ChaveSituacaoIcmsProdutoEntrada(bool EmitenteSimples, int ChaveItem) {
  if (EmitenteSimples) {
    switch (ChaveItem) {
      case 4: case 5: case 6: case 9: return 9;
      case 7: return 5;
      case 8: return 6;
      default: return 1;
    }
  }
  switch (ChaveItem) {
    case 2: case 4: case 9: case 10: return 9;
    case 5: case 6: case 7: case 8: case 11: return ChaveItem;
    default: return 1;
  }
}

int ChaveOrigemProdutoEntrada(int ChaveOrigemItem) {
  if (ChaveOrigemItem == 2) return 3;
  if (ChaveOrigemItem == 7) return 8;
  return ChaveOrigemItem;
}

TDecimal CustoUnitarioProdutoEntrada(const TItemEntrada& Item) {
  const auto R = [](Currency V) { return TDecimal::DeCurrency(V); };
  return RegrasNotaPeloXML::CustoUnitarioProdutoXML({.ValorTotal = R(Item.ValorTotal),
                                                     .ValorIpi = R(Item.ValorIpi),
                                                     .ValorIcmsSubstTrib = R(Item.ValorIcmsSubstTrib),
                                                     .Frete = R(Item.FreteProporcional),
                                                     .Seguro = R(Item.SeguroProporcional),
                                                     .DespAcessoria = R(Item.DespAcessoriaProporcional),
                                                     .Desconto = R(Item.DescontoProporcional),
                                                     .Quantidade = R(Item.QuantidadeItem)},
                                                    true, false);
}

std::optional<std::string> RecusaArquivoXML(const std::string& Caminho) {
  std::error_code Erro;
  if (!std::filesystem::is_regular_file(Caminho, Erro)) return "Arquivo não localizado.";
  if (Caminho.size() < 4 || Utf8::Maiusculas(Caminho.substr(Caminho.size() - 4)) != ".XML") return std::nullopt;
  const std::optional<std::string> Texto = TextoArquivoEntrada(Caminho);
  if (!Texto || Texto->find("<nfeProc") == std::string::npos) return "Arquivo XML não é válido.";
  return std::nullopt;
}

TPreviaXML PreviaArquivoXML(const std::string& Caminho) {
  const std::optional<std::string> Texto = TextoArquivoEntrada(Caminho);
  if (!Texto || Texto->empty()) return {};
  try {
    const TDocumentoXml Documento(*Texto);
    const xmlNode* Raiz = xmlDocGetRootElement(Documento.Documento());
    return {.Fornecedor = PrimeiroElementoEntrada(Raiz, "xNome").value_or(""),
            .Operacao = PrimeiroElementoEntrada(Raiz, "natOp").value_or("")};
  } catch (const EXmlInvalido&) {
    return {};
  }
}

std::optional<std::string> RecusaAssinaturaNFe(const std::string& Xml) {
  std::string Motivo;
  if (VerificaAssinaturaXml(Xml, "Id", Motivo)) return std::nullopt;
  return "Assinatura da NF-e inválida: " + Motivo;
}

std::optional<std::filesystem::path> DestinoXMLRecebido(const std::string& PastaEntrada, TDateTime Emissao,
                                                        const std::string& IdInfNFe) {
  constexpr size_t TamanhoChave = 44;
  if (Utf8::Apara(PastaEntrada).empty() || IdInfNFe.size() != 3 + TamanhoChave || IdInfNFe.rfind("NFe", 0) != 0 ||
      IdInfNFe.find_first_not_of("0123456789", 3) != std::string::npos)
    return std::nullopt;
  return std::filesystem::path(PastaEntrada) / FormatDateTime("yyyy-mm", Emissao) /
         NomeArquivoXMLNFe(IdInfNFe.substr(3));
}

TArquivamentoXML ArquivaXMLRecebido(const std::string& Origem, const std::string& PastaEntrada, TDateTime Emissao,
                                    const std::string& IdInfNFe) {
  if (Utf8::Apara(PastaEntrada).empty()) return {};
  const std::optional<std::filesystem::path> Destino = DestinoXMLRecebido(PastaEntrada, Emissao, IdInfNFe);
  if (!Destino) return {.Mensagem = MensagemIdNFeInvalido};
  std::error_code Erro;
  if (std::filesystem::equivalent(Origem, *Destino, Erro)) return {.Arquivado = true};
  TArquivamentoXML R;
  const std::string Pasta = Destino->parent_path().string();
  if (!CriaPasta(Pasta))
    R.Mensagem = "Falha na criação do Diretório para Arquivos de NF-e de Entradas.\rNecessário mover manualmente o "
                 "arquivo: \r" + Destino->filename().string() + "\r" + "para: " + Pasta;
  R.Arquivado = CopiaArquivo(Origem, Destino->string(), true, false, true, false, false, true) &&
                std::filesystem::is_regular_file(*Destino, Erro) && ApagaArquivo(Origem, false);
  return R;
}

}  // namespace NFeEntrada
