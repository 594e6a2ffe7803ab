/*
 * Sends bytes unchanged to a printer, either through a file descriptor for a queue of the settings
 * or through a raw CUPS job. Abre picks the route, IniciaDocumento opens the file or the job,
 * Escreve feeds it and FimDocumento ends it. FArquivo at 0 or more, or FTrabalho above 0, marks an
 * open document, and the later steps choose their route by these two fields.
 */
#include "platform/print/TrabalhoBruto.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cups/cups.h>

namespace Imp {

namespace {

// A new file of the folder, never one that exists: 000001.prn, 000002.prn...
int CriaArquivoNovo(const std::string& Pasta) {
  for (int N = 1; N < 1000000; ++N) {
    char Nome[16];
    std::snprintf(Nome, sizeof Nome, "/%06d.prn", N);
    // O_EXCL makes the check and the creation one step, so two processes cannot take the same
    // number. With 000001.prn present the loop goes on to 000002.prn; an error other than EEXIST
    // ends it at once.
    const int F = open((Pasta + Nome).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (F >= 0 || errno != EEXIST) return F;
  }
  return -1;
}

bool EhPasta(const std::string& Caminho) {
  struct stat S {};
  return stat(Caminho.c_str(), &S) == 0 && S_ISDIR(S.st_mode);
}

}  // namespace

TTrabalhoBruto::~TTrabalhoBruto() { Fecha(); }

bool TTrabalhoBruto::Abre(const std::string& Impressora) {
  FFila = ProcuraFila(FConfiguracao, Impressora);
  if (FFila) {
    FAberta = access(FFila->Caminho.c_str(), W_OK) == 0;
  } else {
    // The lookup only tells whether CUPS knows the name. Later calls pass the name itself, so the
    // destination is freed at once.
    cups_dest_t* Destino = cupsGetNamedDest(CUPS_HTTP_DEFAULT, Impressora.c_str(), nullptr);
    FAberta = Destino != nullptr;
    cupsFreeDests(Destino ? 1 : 0, Destino);
  }
  if (FAberta) FImpressora = Impressora;
  return FAberta;
}

bool TTrabalhoBruto::IniciaDocumento(const std::string& Titulo) {
  if (!FAberta) return false;
  if (FFila) {
    FArquivo = EhPasta(FFila->Caminho)
                   ? CriaArquivoNovo(FFila->Caminho)
                   : open(FFila->Caminho.c_str(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC);
    return FArquivo >= 0;
  }
  FTrabalho = cupsCreateJob(CUPS_HTTP_DEFAULT, FImpressora.c_str(), Titulo.c_str(), 0, nullptr);
  if (FTrabalho <= 0) return FTrabalho = 0, false;
  if (cupsStartDocument(CUPS_HTTP_DEFAULT, FImpressora.c_str(), FTrabalho, Titulo.c_str(), CUPS_FORMAT_RAW, 1) ==
      HTTP_STATUS_CONTINUE)
    return true;
  // The job was already created, so without this it would stay in the queue with no document.
  cupsCancelJob2(CUPS_HTTP_DEFAULT, FImpressora.c_str(), FTrabalho, 0);
  FTrabalho = 0;
  return false;
}

bool TTrabalhoBruto::IniciaPagina() { return FArquivo >= 0 || FTrabalho > 0; }

size_t TTrabalhoBruto::Escreve(std::string_view Bytes) {
  if (FArquivo >= 0) {
    size_t Escritos = 0;
    while (Escritos < Bytes.size()) {
      // write may take fewer bytes than asked: if it takes 600 of 1000 and then fails, the result
      // is 600.
      const ssize_t N = write(FArquivo, Bytes.data() + Escritos, Bytes.size() - Escritos);
      if (N < 0 && errno == EINTR) continue;
      if (N <= 0) break;
      Escritos += static_cast<size_t>(N);
    }
    return Escritos;
  }
  if (FTrabalho > 0 && cupsWriteRequestData(CUPS_HTTP_DEFAULT, Bytes.data(), Bytes.size()) == HTTP_STATUS_CONTINUE)
    return Bytes.size();
  return 0;
}

bool TTrabalhoBruto::FimPagina() { return FArquivo >= 0 || FTrabalho > 0; }

bool TTrabalhoBruto::FimDocumento() {
  if (FArquivo >= 0) {
    const bool Ok = close(FArquivo) == 0;
    // The descriptor is given up even when close fails; Ok carries the failure to the caller.
    FArquivo = -1;
    return Ok;
  }
  if (FTrabalho <= 0) return false;
  const bool Ok = cupsFinishDocument(CUPS_HTTP_DEFAULT, FImpressora.c_str()) == IPP_STATUS_OK;
  FTrabalho = 0;
  return Ok;
}

// Can be called repeatedly, since each field returns to its idle value. Bytes already written to a
// queue's file stay there; an unfinished CUPS job is cancelled.
void TTrabalhoBruto::Fecha() {
  if (FArquivo >= 0) close(FArquivo);
  FArquivo = -1;
  if (FTrabalho > 0) cupsCancelJob2(CUPS_HTTP_DEFAULT, FImpressora.c_str(), FTrabalho, 0);
  FTrabalho = 0;
  FAberta = false;
  FFila = nullptr;
}

}  // namespace Imp
